// The fields take digits only, by typing, and no more than 2, 2 and 4 of
// them; backspace works. An input method and a drop: input_method_drop; the
// separators of a date, which move on from the day and the month:
// separator_moves_on.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inputValue, session, typeInto } from './browser.mjs';

test('typed keys: digits pass, letters, blanks and signs do not; the fields stop at their length', async () => {
  const s = await session('file');
  try {
    /** @type {[FieldId, string, string][]} */
    const cases = [
      // field, keys typed over its text, text afterwards
      ['Input1', 'a1b', '1'],
      ['Input1', '123', '12'],
      ['Input2', '+,e', '6'],  // nothing typed: the selected text stays
      ['Input2', '0x5', '05'],
      ['Input3', '19a75', '1975'],
      ['Input3', '123456', '1234'],
      ['Input3', 'ščťž .-/', '1234'],  // in the year, a separator is refused too
    ];
    for (const [id, keys, expected] of cases) {
      await typeInto(s, id, keys);
      assert.equal(await inputValue(s, id), expected, `${keys} into ${id}`);
    }
    // A refused key leaves the text selected, for the next digit to replace.
    await s.type('1975');
    await s.press('Backspace');
    assert.equal(await inputValue(s, 'Input3'), '197');
  } finally {
    await s.done();
  }
});
