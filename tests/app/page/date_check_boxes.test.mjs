// A date the date check refuses shows its boxes, modal and one after the
// other, with the caption "Chyba" and an OK button; where the window would
// then close, the page starts afresh.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerBox, chartOf, chartText, fieldValues, focusedId, openBox, rowShown, session, typeInto } from './browser.mjs';

/** @type {[string, string, string[]][]} */
const cases = [
  // day, month, the boxes in order
  ['5', '13', ['Chybne zadany mesiac!']],
  ['32', '5', ['Chybne zadany den!']],
  ['29', '2', ['Chybne zadany den!']], // 1999 is no leap year
  ['31', '4', ['Chybne zadany den!']],
  ['0', '0', ['Chybne zadany mesiac!', 'Chybne zadany den!']],
];

test('the date-check boxes, in order, then a freshly opened page', async () => {
  const s = await session('file');
  try {
    // A chart first, so that the fresh page shows it is gone.
    const background = await chartText(s);
    await typeInto(s, 'Input3', '1975');
    await s.press('Enter');
    assert.match(await chartText(s), /1\.6\.1975/);
    for (const [day, month, boxes] of cases) {
      await s.click('#Novy');
      await chartOf(s, day, month, '1999');
      for (const text of boxes) {
        await s.waitForSelector('#box[open]');
        assert.deepEqual(await openBox(s), { caption: 'Chyba', text, button: 'OK', modal: true });
        assert.equal(await focusedId(s), 'boxOk');
        // The page behind is out of reach while the box stands.
        await s.clickAt(5, 5);
        assert.equal(await focusedId(s), 'boxOk');
        if (text === boxes.at(-1)) await answerBox(s);
        else await s.press('Enter');
      }
      assert.equal(await openBox(s), null, `${day}.${month}: no more boxes`);
      assert.deepEqual(await fieldValues(s), ['1', '6', '2000']);
      assert.equal(await rowShown(s), 'date');
      assert.equal(await focusedId(s), 'Input1');
      assert.equal(await s.evaluate(() => document.getElementById('chartTitle').textContent), 'Prázdna numerologická mapa');
      // The chart before is gone: the empty background stands.
      assert.equal(await chartText(s), background);
      // Back where it began: a good date draws its chart again.
      await s.click('#Spust');
      assert.equal(await rowShown(s), 'chart');
    }
  } finally {
    await s.done();
  }
});
