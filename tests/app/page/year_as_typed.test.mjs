// Enter in the year field runs the calculation before the field is left, so
// the year goes in as typed ('0980'); a click on "Prepocitaj" leaves the
// field first, and the run gets its normalised text ('980'). Each chart shows
// what numchart-render draws for the same field texts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chartOf, chartTexts, fieldValues, renderedTexts, session, shownTexts, typeInto } from './browser.mjs';

test('Enter runs the year as typed, a click runs it normalised', async () => {
  const asTyped = renderedTexts(['29', '12', '0980']);
  const normalised = renderedTexts(['29', '12', '980']);
  assert.notDeepEqual(asTyped, normalised, 'the leading zero shows on the chart');
  const s = await session('file');
  try {
    const background = await shownTexts(s);
    await chartOf(s, '29', '12', '0980');
    assert.deepEqual(await chartTexts(s, background), asTyped);
    // Left by the switch to the chart row, the field is normalised after the run.
    assert.deepEqual(await fieldValues(s), ['29', '12', '980']);

    await s.click('#Novy');
    await typeInto(s, 'Input3', '0980');
    await s.click('#Spust');
    assert.deepEqual(await chartTexts(s, background), normalised);
  } finally {
    await s.done();
  }
});
