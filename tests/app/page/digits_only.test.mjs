// The fields take digits only, by typing, by an input method and by dropping
// text, and no more than 2, 2 and 4 of them; backspace works.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxOf, fieldValues, inputValue, session, typeInto, unable } from './browser.mjs';

test('typed keys: digits pass, letters, blanks and signs do not; the fields stop at their length', async () => {
  const s = await session('file');
  try {
    const cases = [
      // field, keys typed over its text, text afterwards
      ['Input1', 'a1 b', '1'],
      ['Input1', '123', '12'],
      ['Input2', '-+.,e', '6'],  // nothing typed: the selected text stays
      ['Input2', '0x5', '05'],
      ['Input3', '19a75', '1975'],
      ['Input3', '123456', '1234'],
      ['Input3', 'ščťž ', '1234'],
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

test('an input method and a drop from outside bring their digits only', { skip: unable('devtools') ?? false }, async () => {
  const s = await session('file');
  try {
    const cdp = await s.devtools();
    await s.click('#Input3');
    // An input method composes over the selected text, then commits its text.
    await cdp.send('Input.imeSetComposition', { text: '1x', selectionStart: 2, selectionEnd: 2 });
    await cdp.send('Input.insertText', { text: '1x9' });
    assert.equal(await inputValue(s, 'Input3'), '19');
    await cdp.send('Input.insertText', { text: '7y' });
    assert.equal(await inputValue(s, 'Input3'), '197');

    // Text dragged in from another program.
    const box = await boxOf(s, '#Input1');
    const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    for (const [text, expected] of [['a2', '1'], ['3', '13']]) {
      const data = { items: [{ mimeType: 'text/plain', data: text }], dragOperationsMask: 1 };
      for (const type of ['dragEnter', 'dragOver', 'drop']) await cdp.send('Input.dispatchDragEvent', { type, ...at, data });
      assert.equal((await fieldValues(s))[0], expected, `dropped ${text}`);
    }
  } finally {
    await s.done();
  }
});
