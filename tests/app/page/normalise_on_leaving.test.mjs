// Leaving a field normalises it, by Tab, by Enter or by a click elsewhere:
// '' becomes '0', leading zeros go. Leaving the page for another window is
// no exit from the field.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fieldValues, focusedId, session, typeInto } from './browser.mjs';

test('Tab, Shift+Tab and a click leave a field normalised', async () => {
  const s = await session('file');
  try {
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
      await typeInto(s.page, id, text);
      if (leave === 'click') await s.page.click('#Input1');
      else await s.page.keyboard.press(leave);
      const index = Number(id.slice(-1)) - 1;
      assert.equal((await fieldValues(s.page))[index], expected, `${text} in ${id}, left by ${leave}`);
      assert.equal(await focusedId(s.page), focus);
    }
  } finally {
    await s.done();
  }
});

test('another window taking the focus leaves the field as it is', async () => {
  const s = await session('file');
  try {
    await typeInto(s.page, 'Input1', '07');
    const other = await s.context.newPage();
    await other.bringToFront();
    await s.page.bringToFront();
    assert.equal(await focusedId(s.page), 'Input1');
    assert.equal((await fieldValues(s.page))[0], '07');
    await other.close();
  } finally {
    await s.done();
  }
});
