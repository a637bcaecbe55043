// A date typed as people type it, over the texts the fields hold, without
// clearing them: a field that gets the focus by any means (the page's own
// focus at the start, after "Novy vypocet" and after a box, a click, a tap)
// has its whole text selected, and what is typed replaces it. The clock
// says the 16th, so that the day field starts full: a caret after its text
// would refuse the new day.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerBox, byClicks, expectChart, fieldValues, focusedId, session } from './browser.mjs';

// Enter on "Novy vypocet", pressed once the chart stands (enter_twice).
/** @param {import('./browser.mjs').Session} s */
async function novyByEnter(s) {
  await s.waitForSelector('html[data-chart-settled]');
  await s.press('Enter');
}

const query = `now=${encodeURIComponent('2024-06-16 12:00:00')}`;

// The date by keys from the day field where the focus is, Enter after each.
/** @param {import('./browser.mjs').Session} s @param {string[]} date */
async function byKeys(s, date) {
  for (const text of date) {
    await s.type(text);
    await s.press('Enter');
  }
}

test('typed over the prefilled fields: from the start, after Novy vypocet, after a box, after clicks', async () => {
  const s = await session('file', { query });
  try {
    assert.deepEqual(await fieldValues(s), ['16', '6', '2000']);
    /** @type {[string, () => Promise<void>, string[], typeof byKeys][]} */
    const steps = [
      // how the fields come to be typed into, the date typed, how it is typed
      ['the start', async () => {}, ['29', '5', '1980'], byKeys],
      ['Novy vypocet', () => novyByEnter(s), ['17', '8', '1975'], byKeys],
      ['a date-check box', async () => {
        await novyByEnter(s);
        await byKeys(s, ['31', '4', '1999']);
        await answerBox(s);
        assert.deepEqual(await fieldValues(s), ['31', '4', '1999']);
      }, ['28', '2', '1964'], byKeys],
      // The day field holds the page's focus when it is clicked: the first
      // click into it keeps its text selected.
      ['clicks, from the start of a fresh date entry', () => novyByEnter(s), ['30', '9', '1991'], byClicks],
    ];
    for (const [after, prepare, date, enter] of steps) {
      await prepare();
      assert.equal(await focusedId(s), 'Input1', `after ${after}: the focus in the day field`);
      await enter(s, date);
      await expectChart(s, date);
    }
  } finally {
    await s.done();
  }
});

test('a second click into a field places the caret where it is clicked', async () => {
  const s = await session('file', { query });
  try {
    await s.click('#Input3');
    await s.click('#Input3');
    const [start, end] = await s.evaluate(() => [document.getElementById('Input3').selectionStart, document.getElementById('Input3').selectionEnd]);
    assert.equal(start, end, 'nothing selected');
    await s.type('1');
    assert.equal((await fieldValues(s))[2], '2000', 'a full field with nothing selected takes no digit');
  } finally {
    await s.done();
  }
});
