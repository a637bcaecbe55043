// A screen reader finds the fields by their Slovak labels and the chart by
// its title, with its readings in a table that "Zobraziť ako text" shows and
// that can be copied; axe-core finds no violation in either state.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import { test } from 'node:test';
import { chartOf, session } from './browser.mjs';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('labels, title and readings for a screen reader; no axe violation in either state', async () => {
  const s = await session('file', { permissions: ['clipboard-read', 'clipboard-write'] });
  try {
    const { page } = s;
    assert.deepEqual(await violations(page), [], 'date entry');
    for (const [label, id] of [['Deň', 'Input1'], ['Mesiac', 'Input2'], ['Rok', 'Input3']]) {
      assert.equal(await page.getByLabel(label, { exact: true }).getAttribute('id'), id);
    }
    assert.equal(await page.getByRole('img', { name: 'Prázdna numerologická mapa' }).count(), 1);

    await chartOf(page, '29', '12', '1975');
    // The readings' tables follow the painted chart.
    await page.waitForSelector('#readings caption:text-is("Hodnoty mapy")', { state: 'attached' });
    assert.deepEqual(await violations(page), [], 'chart');
    assert.equal(await page.getByRole('img', { name: 'Numerologická mapa pre dátum 29.12.1975' }).count(), 1);

    // The readings are read out before they are shown...
    const tables = page.locator('#readings table');
    assert.ok((await tables.count()) >= 1);
    assert.equal(await page.locator('#readings').isVisible(), true);  // in the tree, one pixel
    const hidden = await page.locator('#readings').boundingBox();
    assert.ok(hidden.width <= 1 && hidden.height <= 1, 'out of sight');
    const readingsText = await page.locator('#readings').innerText();
    assert.match(readingsText, /12:00:00/);
    // A reading by its label, as a screen reader reads the row.
    const karma = page.getByRole('row', { name: /^Karma:/ });
    assert.deepEqual(await karma.getByRole('cell').allTextContents(), ['63']);

    // ...and shown, and copied, with the button.
    const toggle = page.getByRole('button', { name: 'Zobraziť ako text' });
    await toggle.click();
    assert.equal(await page.locator('#showText').getAttribute('aria-expanded'), 'true');
    const shown = await page.locator('#readings').boundingBox();
    assert.ok(shown.width > 100 && shown.height > 50, 'in sight');
    assert.deepEqual(await violations(page), [], 'chart with its readings shown');
    await page.evaluate(() => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('readings'));
      getSelection().removeAllRanges();
      getSelection().addRange(range);
    });
    await page.keyboard.press('Control+C');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(copied, /12:00:00/);
    await page.getByRole('button', { name: 'Skryť text' }).click();
    assert.ok((await page.locator('#readings').boundingBox()).width <= 1);
  } finally {
    await s.done();
  }
});
