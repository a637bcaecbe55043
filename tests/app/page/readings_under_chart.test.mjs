// On a screen narrower than the chart, where its text is too small to read,
// the readings' text view opens under the chart after Enter; the chart stays
// above it, whole, and "Skryť text" still hides the view. On a wide screen
// the view stays closed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxOf, chartOf, rowShown, session, unable } from './browser.mjs';

const view = (s) => s.evaluate(() => ({
  toggle: document.getElementById('showText').textContent,
  expanded: document.getElementById('showText').getAttribute('aria-expanded'),
  shown: !document.getElementById('readings').classList.contains('visually-hidden'),
}));
const Open = { toggle: 'Skryť text', expanded: 'true', shown: true };
const Closed = { toggle: 'Zobraziť ako text', expanded: 'false', shown: false };

const cases = [
  // viewport width, the view after Enter, why an engine cannot take it
  [360, Open, unable('phoneWidth')],
  [600, Open, null],
  [1024, Closed, null],
];

for (const [width, expected, cannot] of cases) {
  test(`${width} pixels wide: the text view ${expected.shown ? 'opens under the chart' : 'stays closed'}`, { skip: cannot ?? false }, async () => {
    const s = await session('file', { width, height: 740 });
    try {
      await chartOf(s, '29', '12', '1975');
      assert.equal(await rowShown(s), 'chart');
      assert.deepEqual(await view(s), expected);
      if (!expected.shown) return;
      await s.waitFor(() => document.querySelectorAll('#readingsTables table').length > 0);
      const chart = await boxOf(s, '#Image');
      const readings = await boxOf(s, '#readings');
      assert.ok(readings.y >= chart.y + chart.height, `the view at ${readings.y}, under the chart ending at ${chart.y + chart.height}`);
      assert.ok(chart.x >= 0 && chart.x + chart.width <= width, `the chart whole, from ${chart.x} to ${chart.x + chart.width}`);
      assert.ok(Math.abs(chart.width / chart.height - 4 / 3) < 0.01);
      await s.click('#showText');
      assert.deepEqual(await view(s), Closed);
    } finally {
      await s.done();
    }
  });
}
