// An input method and text dropped from outside bring their digits only
// into the fields, and an input method's text, which comes without a key,
// counts as typing. Both are driven through the DevTools protocol.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxOf, fieldValues, inputValue, selectionOf, session, unable } from './browser.mjs';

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
      for (const type of /** @type {const} */ (['dragEnter', 'dragOver', 'drop'])) await cdp.send('Input.dispatchDragEvent', { type, ...at, data });
      assert.equal((await fieldValues(s))[0], expected, `dropped ${text}`);
    }
  } finally {
    await s.done();
  }
});

test('an input method types into the field the page focused, then a press: the caret, nothing selected', { skip: unable('devtools') ?? false }, async () => {
  const s = await session('file');
  try {
    // The page's focus at the start, the day field's whole text selected:
    // the input method composes over it and commits, with no key event.
    const cdp = await s.devtools();
    await cdp.send('Input.imeSetComposition', { text: '2', selectionStart: 1, selectionEnd: 1 });
    await cdp.send('Input.insertText', { text: '2' });
    assert.equal(await inputValue(s, 'Input1'), '2');
    await s.click('#Input1');
    const [start, end] = await selectionOf(s, 'Input1');
    assert.equal(start, end, 'nothing selected');
  } finally {
    await s.done();
  }
});
