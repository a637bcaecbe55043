// Enter moves from the day to the month to the year, leaving each field as
// its exit handler does, and in the year runs the calculation: the chart
// row replaces the date row and the focus goes to "Novy vypocet", whose
// click brings the fields back with the last chart still on show.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Ways, chartText, chartTexts, fieldValues, focusedId, renderedTexts, rowShown, session, shownTexts, typeInto } from './browser.mjs';

for (const way of Ways) {
  test(`opened from ${way}: Enter, Enter, Enter draws the chart; Novy vypocet goes back`, async () => {
    const s = await session(way);
    try {
      const background = await shownTexts(s.page);
      await typeInto(s.page, 'Input1', '05');
      await s.page.keyboard.press('Enter');
      assert.equal(await focusedId(s.page), 'Input2');
      assert.equal((await fieldValues(s.page))[0], '5', 'the day left by Enter is normalised');
      await s.page.keyboard.press('End');
      await s.page.keyboard.press('Backspace');
      await s.page.keyboard.type('3');
      await s.page.keyboard.press('Enter');
      assert.equal(await focusedId(s.page), 'Input3');
      await s.page.keyboard.type('80');  // the year field is full: 2000 stays
      assert.equal(await s.page.inputValue('#Input3'), '2000');
      await typeInto(s.page, 'Input3', '1980');
      await s.page.keyboard.press('Enter');
      assert.equal(await rowShown(s.page), 'chart');
      assert.equal(await focusedId(s.page), 'Novy');
      assert.deepEqual(await chartTexts(s.page, background), renderedTexts(['5', '3', '1980']));
      assert.equal(await s.page.locator('#chartTitle').textContent(), 'Numerologická mapa pre dátum 5.3.1980');

      // Enter on the focused "Novy vypocet" clicks it.
      await s.page.keyboard.press('Enter');
      assert.equal(await rowShown(s.page), 'date');
      assert.equal(await focusedId(s.page), 'Input1');
      assert.deepEqual(await fieldValues(s.page), ['5', '3', '1980']);
      assert.match(await chartText(s.page), /5\.3\.1980/, 'the last chart stays');

      // "Prepocitaj" by mouse runs it too.
      await typeInto(s.page, 'Input1', '29');
      await s.page.click('#Spust');
      assert.equal(await rowShown(s.page), 'chart');
      assert.match(await chartText(s.page), /29\.3\.1980/);
    } finally {
      await s.done();
    }
  });
}
