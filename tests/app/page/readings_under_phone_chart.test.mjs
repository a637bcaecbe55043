// On a phone 360 pixels wide the readings' text view opens under the chart
// after Enter (readings_under_chart for wider screens).
import { test } from 'node:test';
import { unable } from './browser.mjs';
import { Open, expectReadingsView } from './readings_view.mjs';

test('360 pixels wide: the text view opens under the chart', { skip: unable('phoneWidth') ?? false }, () => expectReadingsView(360, Open));
