// A pasted text may hold other characters than digits, as the window's
// context menu lets them in: leaving the field then shows the box
// "'19a5' nie je platné celé číslo" and keeps the text. With Enter in the
// year the run takes the text's digits, and the box comes over the chart row.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerBox, chartText, inputValue, focusedId, openBox, pasteInto, rowShown, session, typeInto } from './browser.mjs';

test('a pasted non-integer: the box on leaving, the text kept', async () => {
  const s = await session('file');
  try {
    await pasteInto(s, 'Input1', '1a');
    assert.equal(await inputValue(s, 'Input1'), '1a');
    assert.equal(await openBox(s), null);
    await s.press('Tab');
    await s.waitForSelector('#box[open]');
    assert.deepEqual(await openBox(s), { caption: 'numchart', text: "'1a' nie je platné celé číslo", button: 'OK', modal: true });
    await answerBox(s);
    assert.equal(await openBox(s), null);
    assert.equal(await inputValue(s, 'Input1'), '1a');
    assert.equal(await focusedId(s), 'Input2');

    // What the window's conversion takes as an integer is normalised without a box.
    for (const [text, expected] of [[' 5', '5'], ['-3', '-3'], ['+7', '7'], ['-0', '0']]) {
      await pasteInto(s, 'Input2', text);
      await s.press('Tab');
      assert.equal(await inputValue(s, 'Input2'), expected, `pasted '${text}'`);
      assert.equal(await s.evaluate(() => 'boxes' in document.documentElement.dataset), false, 'no box asked for');
    }

    // A click on "Prepocitaj" that leaves such a field shows the box and runs nothing.
    await pasteInto(s, 'Input3', '19x5');
    await s.click('#Spust');
    await s.waitForSelector('#box[open]');
    assert.equal((await openBox(s))?.text, "'19x5' nie je platné celé číslo");
    assert.equal(await rowShown(s), 'date');
    await answerBox(s);
    assert.equal(await rowShown(s), 'date');
  } finally {
    await s.done();
  }
});

test("'19a5' and Enter in the year: the chart of 195, then the box over the chart row", async () => {
  const s = await session('file');
  try {
    await typeInto(s, 'Input1', '29');
    await typeInto(s, 'Input2', '12');
    await pasteInto(s, 'Input3', '19a5');
    assert.equal(await inputValue(s, 'Input3'), '19a5');
    await s.press('Enter');
    await s.waitForSelector('#box[open]');
    assert.equal((await openBox(s))?.text, "'19a5' nie je platné celé číslo");
    assert.equal(await rowShown(s), 'chart');
    assert.match(await chartText(s), /29\.12\.195\b/);
    await answerBox(s);
    assert.equal(await focusedId(s), 'Novy');
    assert.equal(await inputValue(s, 'Input3'), '19a5');
  } finally {
    await s.done();
  }
});
