// Leaving a field normalises it, by Tab, by Enter or by a click elsewhere:
// '' (the field emptied) becomes '0', leading zeros go. Leaving the page for
// another window is no exit from the field.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fieldValues, focusedId, selectionOf, session, typeInto } from './browser.mjs';

test('Tab, Shift+Tab and a click leave a field normalised', async () => {
  const s = await session('file');
  try {
    /** @type {[FieldId, string, string, string, string][]} */
    const cases = [
      // field, text, how it is left, text afterwards, focus afterwards
      ['Input2', '', 'Tab', '0', 'Input3'],
      ['Input1', '05', 'Tab', '5', 'Input2'],
      ['Input1', '00', 'Tab', '0', 'Input2'],
      ['Input3', '0007', 'Shift+Tab', '7', 'Input2'],
      ['Input3', '2000', 'Tab', '2000', 'Spust'],
      ['Input2', '09', 'click', '9', 'Input1'],
    ];
    for (const [id, text, leave, expected, focus] of cases) {
      await typeInto(s, id, text);
      if (leave === 'click') await s.click('#Input1');
      else await s.press(leave);
      const index = Number(id.slice(-1)) - 1;
      assert.equal((await fieldValues(s))[index], expected, `${text} in ${id}, left by ${leave}`);
      assert.equal(await focusedId(s), focus);
    }
  } finally {
    await s.done();
  }
});

test('another window taking the focus leaves the field as it is', async () => {
  const s = await session('file');
  try {
    await typeInto(s, 'Input1', '07');
    await s.otherWindow();
    assert.equal(await focusedId(s), 'Input1');
    assert.equal((await fieldValues(s))[0], '07');
    // Coming back is no new entry into the field: the caret stays where it was.
    assert.deepEqual(await selectionOf(s, 'Input1'), [2, 2]);
  } finally {
    await s.done();
  }
});
