// A screen reader finds the fields by their Slovak labels and the chart by
// its title, with its readings in a table that "Zobraziť ako text" shows and
// that can be copied; axe-core finds no violation in either state.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { axeViolations, boxOf, chartOf, pastedText, session } from './browser.mjs';

test('labels, title and readings for a screen reader; no axe violation in either state', async () => {
  const s = await session('file');
  try {
    const labelled = (/** @type {FieldId} */ id) =>
      s.evaluate((/** @type {FieldId} */ i) => [...(document.getElementById(i).labels ?? [])].map((l) => l.textContent), id);
    // The chart's accessible name: its role, and the text its title gives it.
    const imageName = () => s.evaluate(() => {
      const image = document.querySelector('[role="img"]');
      return document.getElementById(image?.getAttribute('aria-labelledby') ?? '')?.textContent;
    });
    assert.deepEqual(await axeViolations(s), [], 'date entry');
    for (const [label, id] of /** @type {[string, FieldId][]} */ ([['Deň', 'Input1'], ['Mesiac', 'Input2'], ['Rok', 'Input3']])) {
      assert.deepEqual(await labelled(id), [label]);
    }
    assert.equal(await imageName(), 'Prázdna numerologická mapa');

    await chartOf(s, '29', '12', '1975');
    // The readings' tables follow the painted chart.
    await s.waitFor(() => [...document.querySelectorAll('#readings caption')].some((c) => c.textContent === 'Hodnoty mapy'));
    assert.deepEqual(await axeViolations(s), [], 'chart');
    assert.equal(await imageName(), 'Numerologická mapa pre dátum 29.12.1975');

    // The readings are read out before they are shown...
    assert.ok((await s.evaluate(() => document.querySelectorAll('#readings table').length)) >= 1);
    const hidden = await boxOf(s, '#readings');
    assert.ok(hidden.width <= 1 && hidden.height <= 1, 'out of sight');
    assert.ok(hidden.width > 0 && hidden.height > 0, 'in the tree, one pixel');
    assert.match(await s.evaluate(() => document.getElementById('readings').textContent), /12:00:00/);
    // A reading by its name, as a screen reader reads the row.
    const karma = await s.evaluate(() => {
      const row = [...document.querySelectorAll('#readings tr')].find((r) => r.querySelector('th')?.textContent === 'Karma');
      return [...(row?.querySelectorAll('td') ?? [])].map((td) => td.textContent);
    });
    assert.deepEqual(karma, ['63']);

    // ...and shown, and copied, with the button.
    await s.click('#showText');
    assert.equal(await s.evaluate(() => document.getElementById('showText').getAttribute('aria-expanded')), 'true');
    const shown = await boxOf(s, '#readings');
    assert.ok(shown.width > 100 && shown.height > 50, 'in sight');
    assert.deepEqual(await axeViolations(s), [], 'chart with its readings shown');
    await s.evaluate(() => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('readings'));
      getSelection()?.removeAllRanges();
      getSelection()?.addRange(range);
    });
    await s.press('Control+C');
    // Pasted back into a text box of its own, what was copied.
    assert.match(await pastedText(s), /12:00:00/);
    assert.equal(await s.evaluate(() => document.getElementById('showText').textContent), 'Skryť text');
    await s.click('#showText');
    assert.ok((await boxOf(s, '#readings')).width <= 1);
  } finally {
    await s.done();
  }
});
