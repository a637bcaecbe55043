// A separator typed into the day or the month field ("." "/" "-" or a
// blank) moves on to the next field with its text selected, the field left
// as leaving it does: a whole date typed into the day field fills all
// three, and Enter draws that date, not the prefilled month and year.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { expectChart, fieldValues, focusedId, selectionOf, session } from './browser.mjs';

test('a whole date typed into the day field, with each separator, fills the three fields', async () => {
  const s = await session('file');
  try {
    /** @type {[string, string[]][]} */
    const cases = [
      // keys typed from the day field, the fields afterwards
      ['29.12.1975', ['29', '12', '1975']],
      ['5/3/1980', ['5', '3', '1980']],
      ['05-03-0980', ['5', '3', '0980']],
      ['17 8 1964', ['17', '8', '1964']],
      ['1.', ['1', '8', '1964']],  // only the day: the month keeps its text, selected
    ];
    for (const [keys, fields] of cases) {
      if ((await focusedId(s)) !== 'Input1') await s.click('#Novy');
      assert.equal(await focusedId(s), 'Input1');
      await s.type(keys);
      assert.deepEqual(await fieldValues(s), fields, keys);
      const at = await focusedId(s);
      if (keys.endsWith('.')) {
        assert.equal(at, 'Input2', `${keys}: on to the month`);
        assert.deepEqual(await selectionOf(s, 'Input2'), [0, fields[1].length], `${keys}: the month selected`);
        continue;
      }
      assert.equal(at, 'Input3', keys);
      await s.press('Enter');
      await expectChart(s, fields);
    }
  } finally {
    await s.done();
  }
});

test('a separator in the month moves on to the year, selected; in the year it is refused', async () => {
  const s = await session('file');
  try {
    await s.press('Tab');
    assert.equal(await focusedId(s), 'Input2');
    await s.type('7-');
    assert.equal(await focusedId(s), 'Input3');
    assert.deepEqual(await selectionOf(s, 'Input3'), [0, 4]);
    await s.type('1990.');
    assert.equal(await focusedId(s), 'Input3');
    assert.deepEqual(await fieldValues(s), ['1', '7', '1990']);
    // A separator on a field left untouched moves on and keeps its text.
    await s.press('Shift+Tab');
    await s.press('Shift+Tab');
    await s.type(' ');
    assert.equal(await focusedId(s), 'Input2');
    assert.deepEqual(await fieldValues(s), ['1', '7', '1990']);
  } finally {
    await s.done();
  }
});
