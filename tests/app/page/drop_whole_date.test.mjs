// A whole date dropped into a field from another program fills the three
// fields, as a pasted one does (paste_whole_date). The drop is driven
// through the DevTools protocol.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxOf, fieldValues, focusedId, session, unable } from './browser.mjs';

test('a whole date dropped into a field fills the three', { skip: unable('devtools') ?? false }, async () => {
  const s = await session('file');
  try {
    const cdp = await s.devtools();
    const box = await boxOf(s, '#Input2');
    const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const data = { items: [{ mimeType: 'text/plain', data: '29. 12. 1975' }], dragOperationsMask: 1 };
    for (const type of /** @type {const} */ (['dragEnter', 'dragOver', 'drop'])) await cdp.send('Input.dispatchDragEvent', { type, ...at, data });
    assert.deepEqual(await fieldValues(s), ['29', '12', '1975']);
    assert.equal(await focusedId(s), 'Input3');
  } finally {
    await s.done();
  }
});
