// "Tlac" prints through the browser (window.print, here a stand-in that
// counts), once per click, and leaves the chart on show.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chartOf, rowShown, session } from './browser.mjs';

test('Tlac prints once and leaves the chart as it is', async () => {
  const s = await session('file', { init: () => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; } });
  try {
    await chartOf(s, '29', '12', '1975');
    await s.click('#Tlac');
    assert.equal(await s.evaluate(() => window.printed), 1);
    assert.equal(await rowShown(s), 'chart', 'printing leaves the state as it is');
  } finally {
    await s.done();
  }
});
