// A freshly opened page is the window after its creation handler: today's
// day and month and 2000 in the fields, the focus in the day field, the
// empty chart background, the date row alone, and every text in Slovak.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Ways, fieldValues, focusedId, rowShown, session } from './browser.mjs';

const SlovakTexts = {
  Napis: 'Zadajte dátum:',
  Spust: 'Prepocitaj',
  Tlac: 'Tlac',
  Novy: 'Novy vypocet',
  Uloz: 'Uloz',
  showText: 'Zobraziť ako text',
};

for (const way of Ways) {
  test(`opened from ${way}: the window's defaults, fixed clock`, async () => {
    const s = await session(way);
    try {
      assert.deepEqual(await fieldValues(s), ['1', '6', '2000']);  // the clock says 1 June 2024
      assert.equal(await focusedId(s), 'Input1');
      assert.equal(await rowShown(s), 'date');
      const texts = await s.evaluate((/** @type {string[]} */ ids) =>
        Object.fromEntries(ids.map((id) => [id, document.getElementById(id)?.textContent])), Object.keys(SlovakTexts));
      assert.deepEqual(texts, SlovakTexts);
      assert.equal(await s.evaluate(() => document.documentElement.lang), 'sk');
      const labels = await s.evaluate(() => /** @type {FieldId[]} */ (['Input1', 'Input2', 'Input3']).map((id) => document.getElementById(id).labels?.[0].textContent));
      assert.deepEqual(labels, ['Deň', 'Mesiac', 'Rok']);
      // The background: the chart's figures, none of a run's texts.
      const chart = await s.evaluate(() => {
        const svg = document.querySelector('#Image svg');
        if (!svg) throw new Error('no chart background');
        return { lines: svg.querySelectorAll('line, path, circle, rect').length, text: svg.textContent };
      });
      assert.ok(chart.lines > 0, 'the background has its figures');
      assert.doesNotMatch(chart.text, /1\.1\.2000|Nevyvazenost/);
      assert.equal(await s.evaluate(() => document.querySelector('[role="img"]')?.getAttribute('aria-labelledby')), 'chartTitle');
    } finally {
      await s.done();
    }
  });
}

test('without a fixed clock the fields show the computer\'s today', async () => {
  const s = await session('file', { query: '' });
  try {
    const now = new Date();
    const [day, month, year] = await fieldValues(s);
    // Around midnight the page and this test may see different days.
    const later = new Date();
    const expected = (/** @type {Date} */ d) => [String(d.getDate()), String(d.getMonth() + 1)];
    assert.ok([expected(now), expected(later)].some(([d, m]) => d === day && m === month), `${day}.${month}`);
    assert.equal(year, '2000');
  } finally {
    await s.done();
  }
});
