// A date the date check refuses shows its boxes, modal and one after the
// other, with the caption "Chyba" and an OK button; where the window would
// then close, the page starts afresh.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerBox, chartOf, chartText, fieldValues, focusedId, openBox, rowShown, session, typeInto } from './browser.mjs';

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
    await typeInto(s.page, 'Input3', '1975');
    await s.page.keyboard.press('Enter');
    const background = await chartText(s.page);
    for (const [day, month, boxes] of cases) {
      await s.page.click('#Novy');
      await chartOf(s.page, day, month, '1999');
      for (const text of boxes) {
        await s.page.waitForSelector('#box[open]');
        assert.deepEqual(await openBox(s.page), { caption: 'Chyba', text, button: 'OK', modal: true });
        assert.equal(await focusedId(s.page), 'boxOk');
        // The page behind is out of reach while the box stands.
        await s.page.mouse.click(5, 5);
        assert.equal(await focusedId(s.page), 'boxOk');
        if (text === boxes.at(-1)) await answerBox(s.page);
        else await s.page.keyboard.press('Enter');
      }
      assert.equal(await openBox(s.page), null, `${day}.${month}: no more boxes`);
      assert.deepEqual(await fieldValues(s.page), ['1', '6', '2000']);
      assert.equal(await rowShown(s.page), 'date');
      assert.equal(await focusedId(s.page), 'Input1');
      assert.equal(await s.page.locator('#chartTitle').textContent(), 'Prázdna numerologická mapa');
      assert.doesNotMatch(await chartText(s.page), /1999/);
      // Back where it began: a good date draws its chart again.
      await s.page.click('#Spust');
      assert.equal(await rowShown(s.page), 'chart');
    }
    assert.ok(background.length > 0);
  } finally {
    await s.done();
  }
});
