// A date typed over the prefilled fields after taps on a touch screen: each
// tap selects the field's whole text, which the digits typed replace.
import { test } from 'node:test';
import { byClicks, expectChart, session, unable } from './browser.mjs';

const query = `now=${encodeURIComponent('2024-06-16 12:00:00')}`;

test('typed over the prefilled fields after taps on a touch screen', { skip: unable('touch') ?? false }, async () => {
  const s = await session('file', { query, width: 412, height: 800, touch: true });
  try {
    await byClicks(s, ['29', '5', '1980']);
    await expectChart(s, ['29', '5', '1980']);
  } finally {
    await s.done();
  }
});
