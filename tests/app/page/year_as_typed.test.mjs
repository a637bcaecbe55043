// Enter in the year field runs the calculation before the field is left, so
// the year goes in as typed ('0980'); a click on "Prepocitaj" leaves the
// field first, and the run gets its normalised text ('980').
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fieldValues, session, typeInto } from './browser.mjs';

const drawnDate = (page) => page.evaluate(() => [...document.querySelectorAll('#Image svg text')]
  .map((t) => t.textContent).find((t) => /^\d+\.\d+\.\d+$/.test(t)));

test('Enter runs the year as typed, a click runs it normalised', async () => {
  const s = await session('file');
  try {
    await typeInto(s.page, 'Input1', '29');
    await typeInto(s.page, 'Input2', '12');
    await typeInto(s.page, 'Input3', '0980');
    await s.page.keyboard.press('Enter');
    assert.equal(await drawnDate(s.page), '29.12.0980');
    // Left by the switch to the chart row, the field is normalised after the run.
    assert.deepEqual(await fieldValues(s.page), ['29', '12', '980']);

    await s.page.click('#Novy');
    await typeInto(s.page, 'Input3', '0980');
    await s.page.click('#Spust');
    assert.equal(await drawnDate(s.page), '29.12.980');
  } finally {
    await s.done();
  }
});
