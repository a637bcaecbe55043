// On a screen narrower than the chart, where its text is too small to read,
// the readings' text view opens under the chart after Enter; the chart stays
// above it, whole, and "Skryť text" still hides the view. On a wide screen
// the view stays closed. 360 pixels: readings_under_phone_chart.
import { test } from 'node:test';
import { Closed, Open, expectReadingsView } from './readings_view.mjs';

/** @type {[number, import('./readings_view.mjs').View][]} */
const cases = [
  // viewport width, the view after Enter
  [600, Open],
  [1024, Closed],
];

for (const [width, expected] of cases) {
  test(`${width} pixels wide: the text view ${expected.shown ? 'opens under the chart' : 'stays closed'}`, () => expectReadingsView(width, expected));
}
