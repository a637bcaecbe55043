// A pasted text may hold other characters than digits, as the window's
// context menu lets them in: leaving the field then shows the box
// "'19a5' nie je platne cele cislo" and keeps the text. With Enter in the
// year the run takes the text's digits, and the box comes over the chart row.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerBox, chartText, focusedId, openBox, rowShown, session, typeInto } from './browser.mjs';

async function paste(page, id, text) {
  // Into the clipboard the way a user puts it there: selected and copied.
  await page.evaluate((value) => {
    const source = document.createElement('textarea');
    source.id = 'clipboardSource';
    source.value = value;
    document.body.append(source);
    source.select();
  }, text);
  await page.keyboard.press('Control+C');
  await page.evaluate(() => document.getElementById('clipboardSource').remove());
  await typeInto(page, id, '');
  await page.keyboard.press('Control+V');
}

test('a pasted non-integer: the box on leaving, the text kept', async () => {
  const s = await session('file');
  try {
    await paste(s.page, 'Input1', '1a');
    assert.equal(await s.page.inputValue('#Input1'), '1a');
    assert.equal(await openBox(s.page), null);
    await s.page.keyboard.press('Tab');
    await s.page.waitForSelector('#box[open]');
    assert.deepEqual(await openBox(s.page), { caption: 'numchart', text: "'1a' nie je platne cele cislo", button: 'OK', modal: true });
    await answerBox(s.page);
    assert.equal(await openBox(s.page), null);
    assert.equal(await s.page.inputValue('#Input1'), '1a');
    assert.equal(await focusedId(s.page), 'Input2');

    // What the window's conversion takes as an integer is normalised without a box.
    for (const [text, expected] of [[' 5', '5'], ['-3', '-3'], ['+7', '7'], ['-0', '0']]) {
      await paste(s.page, 'Input2', text);
      await s.page.keyboard.press('Tab');
      assert.equal(await s.page.inputValue('#Input2'), expected, `pasted '${text}'`);
      assert.equal(await s.page.evaluate(() => document.documentElement.dataset.boxes), undefined, 'no box asked for');
    }

    // A click on "Prepocitaj" that leaves such a field shows the box and runs nothing.
    await paste(s.page, 'Input3', '19x5');
    await s.page.click('#Spust', { noWaitAfter: true });
    await s.page.waitForSelector('#box[open]');
    assert.equal((await openBox(s.page)).text, "'19x5' nie je platne cele cislo");
    assert.equal(await rowShown(s.page), 'date');
    await answerBox(s.page);
    assert.equal(await rowShown(s.page), 'date');
  } finally {
    await s.done();
  }
});

test("'19a5' and Enter in the year: the chart of 195, then the box over the chart row", async () => {
  const s = await session('file');
  try {
    await typeInto(s.page, 'Input1', '29');
    await typeInto(s.page, 'Input2', '12');
    await paste(s.page, 'Input3', '19a5');
    assert.equal(await s.page.inputValue('#Input3'), '19a5');
    await s.page.keyboard.press('Enter');
    await s.page.waitForSelector('#box[open]');
    assert.equal((await openBox(s.page)).text, "'19a5' nie je platne cele cislo");
    assert.equal(await rowShown(s.page), 'chart');
    assert.match(await chartText(s.page), /29\.12\.195\b/);
    await answerBox(s.page);
    assert.equal(await focusedId(s.page), 'Novy');
    assert.equal(await s.page.inputValue('#Input3'), '19a5');
  } finally {
    await s.done();
  }
});
