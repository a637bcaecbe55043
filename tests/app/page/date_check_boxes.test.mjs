// A date the date check refuses shows its boxes, modal and one after the
// other, with the caption "Chyba" and an OK button; then the date stays as
// typed for mending, in date entry, the wrong field's text selected, and no
// chart stands for it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerBox, chartOf, chartText, expectChart, fieldValues, focusedId, openBox, rowShown, selectionOf, session, typeInto } from './browser.mjs';

/** @type {[string, string, string[], FieldId, string[]][]} */
const cases = [
  // day, month, the boxes in order, the field selected after them, what mends it
  ['5', '13', ['Chybne zadany mesiac!'], 'Input2', ['12']],
  ['32', '5', ['Chybne zadany den!'], 'Input1', ['30']],
  ['29', '2', ['Chybne zadany den!'], 'Input1', ['28']], // 1999 is no leap year
  ['31', '4', ['Chybne zadany den!'], 'Input1', ['30']],
  // Both wrong: the day first, and Enter goes on to the month.
  ['0', '0', ['Chybne zadany mesiac!', 'Chybne zadany den!'], 'Input1', ['1', '1']],
];

test('the date-check boxes, in order, then the date as typed with the wrong field selected', async () => {
  const s = await session('file');
  try {
    // A chart first, so that the fresh page shows it is gone.
    const background = await chartText(s);
    await typeInto(s, 'Input3', '1975');
    await s.press('Enter');
    assert.match(await chartText(s), /1\.6\.1975/);
    for (const [day, month, boxes, wrong, mended] of cases) {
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
      const date = `${day}.${month}`;
      assert.equal(await openBox(s), null, `${date}: no more boxes`);
      assert.deepEqual(await fieldValues(s), [day, month, '1999'], `${date}: as typed`);
      assert.equal(await rowShown(s), 'date');
      assert.equal(await focusedId(s), wrong, `${date}: the wrong field`);
      const text = await s.evaluate((/** @type {FieldId} */ id) => document.getElementById(id).value, wrong);
      assert.deepEqual(await selectionOf(s, wrong), [0, text.length], `${date}: its text selected`);
      assert.equal(await s.evaluate(() => document.getElementById('chartTitle').textContent), 'Prázdna numerologická mapa');
      assert.equal(await s.evaluate(() => document.title), 'numchart');
      // No chart of the refused date, nor the one before: the empty background stands.
      assert.equal(await chartText(s), background);
      // Typed over, as the selection invites, then Enter to the end.
      for (const text of mended) {
        await s.type(text);
        await s.press('Enter');
      }
      while ((await focusedId(s)).startsWith('Input')) await s.press('Enter');
      const fields = await fieldValues(s);
      await expectChart(s, fields);
      assert.deepEqual(fields.slice(2), ['1999']);
    }
  } finally {
    await s.done();
  }
});
