// The readings' text view beside a chart drawn at a viewport's width: what
// readings_under_chart and readings_under_phone_chart check.
import assert from 'node:assert/strict';
import { boxOf, chartOf, rowShown, session } from './browser.mjs';

/** @typedef {{ toggle: string | null, expanded: string | null, shown: boolean }} View */

/** @type {(s: import('./browser.mjs').Session) => Promise<View>} */
const view = (s) => s.evaluate(() => ({
  toggle: document.getElementById('showText').textContent,
  expanded: document.getElementById('showText').getAttribute('aria-expanded'),
  shown: !document.getElementById('readings').classList.contains('visually-hidden'),
}));
/** @type {View} */
export const Open = { toggle: 'Skryť text', expanded: 'true', shown: true };
/** @type {View} */
export const Closed = { toggle: 'Zobraziť ako text', expanded: 'false', shown: false };

// The chart of 29.12.1975 at this width: the view after Enter as expected,
// and, where it opens, under the chart, which stays whole, until "Skryť text".
/** @param {number} width @param {View} expected */
export async function expectReadingsView(width, expected) {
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
}
