// Enter moves from the day to the month to the year, leaving each field as
// its exit handler does, and in the year runs the calculation: the chart
// row replaces the date row and the focus goes to "Novy vypocet", whose
// click brings the fields back with the last chart still on show.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Ways, chartText, chartTexts, fieldValues, focusedId, inputValue, renderedTexts, rowShown, session, shownTexts } from './browser.mjs';

for (const way of Ways) {
  test(`opened from ${way}: Enter, Enter, Enter draws the chart; Novy vypocet goes back`, async () => {
    const s = await session(way);
    try {
      const background = await shownTexts(s);
      // Typed over the defaults, as the focus selects each field's text.
      await s.type('05');
      await s.press('Enter');
      assert.equal(await focusedId(s), 'Input2');
      assert.equal((await fieldValues(s))[0], '5', 'the day left by Enter is normalised');
      await s.type('3');
      await s.press('Enter');
      assert.equal(await focusedId(s), 'Input3');
      await s.type('19807');  // the year field is full after four digits
      assert.equal(await inputValue(s, 'Input3'), '1980');
      await s.press('Enter');
      assert.equal(await rowShown(s), 'chart');
      assert.equal(await focusedId(s), 'Novy');
      assert.deepEqual(await chartTexts(s, background), renderedTexts(['5', '3', '1980']));
      assert.equal(await s.evaluate(() => document.getElementById('chartTitle').textContent), 'Numerologická mapa pre dátum 5.3.1980');

      // Enter on the focused "Novy vypocet", pressed once the chart stands
      // (enter_twice), clicks it.
      await s.waitForSelector('html[data-chart-settled]');
      await s.press('Enter');
      assert.equal(await rowShown(s), 'date');
      assert.equal(await focusedId(s), 'Input1');
      assert.deepEqual(await fieldValues(s), ['5', '3', '1980']);
      assert.match(await chartText(s), /5\.3\.1980/, 'the last chart stays');

      // "Prepocitaj" by mouse runs it too.
      await s.type('29');
      await s.click('#Spust');
      assert.equal(await rowShown(s), 'chart');
      assert.match(await chartText(s), /29\.3\.1980/);
    } finally {
      await s.done();
    }
  });
}
