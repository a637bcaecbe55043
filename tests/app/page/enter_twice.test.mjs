// The Enter that draws the chart never takes it away: the focus goes to
// "Novy vypocet", and a second Enter of a quick double press, or an Enter
// held down in the year field, leaves the chart on show. Only a key press
// that begins once the chart stands presses "Novy vypocet"; a click does
// at once.
import assert from 'node:assert/strict';
import { setTimeout as pause } from 'node:timers/promises';
import { test } from 'node:test';
import { focusedId, rowShown, session } from './browser.mjs';

// The gap between the two presses of a double press, as a person makes it.
const DoublePressGapMs = 150;

// Tab after the Enters: once it has moved the focus, the Enters before it
// have been handled.
/** @param {import('./browser.mjs').Session} s */
async function settledAfterKeys(s) {
  await s.press('Tab');
  assert.equal(await focusedId(s), 'Uloz', 'the Tab after the Enters');
  await s.press('Shift+Tab');
}

test('Enter twice, or held, in the year field: the chart stays; a later Enter or a click goes back', async () => {
  const s = await session('file');
  try {
    /** @type {[string, () => Promise<void>, () => Promise<void>][]} */
    const presses = [
      // how Enter is pressed in the year field, how the chart is left
      ['twice', async () => {
        await s.press('Enter');
        await pause(DoublePressGapMs);
        await s.press('Enter');
      }, async () => {
        // Once the chart stands, a new Enter is the user's own.
        await s.waitForSelector('html[data-chart-settled]');
        await s.press('Enter');
      }],
      ['held', async () => {
        await s.keyDown('Enter');
        for (let repeat = 0; repeat < 5; repeat += 1) await s.keyDown('Enter');
        await s.keyUp('Enter');
      }, () => s.click('#Novy')],
    ];
    for (const [how, enter, back] of presses) {
      assert.equal(await focusedId(s), 'Input1');
      for (const text of ['29', '12']) {
        await s.type(text);
        await s.press('Enter');
      }
      await s.type('1975');
      await enter();
      await settledAfterKeys(s);
      assert.equal(await rowShown(s), 'chart', `Enter ${how}: the chart stays`);
      assert.equal(await focusedId(s), 'Novy');
      await back();
      assert.equal(await rowShown(s), 'date', `after Enter ${how}: back to the fields`);
    }
  } finally {
    await s.done();
  }
});
