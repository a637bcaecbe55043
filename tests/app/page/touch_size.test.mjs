// On a touch screen (pointer: coarse), a phone's, the controls of both rows
// are large enough to touch.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxOf, rowShown, session, unable } from './browser.mjs';

const Phone = { width: 360, height: 740, scale: 3, touch: true };

test('on a touch screen every control is at least 32 pixels high', { skip: unable('touch') ?? false }, async () => {
  const s = await session('file', Phone);
  try {
    const high = async (/** @type {string[]} */ ids) => {
      for (const id of ids) {
        const box = await boxOf(s, `#${id}`);
        assert.ok(box.height >= 32, `${id} ${box.height} high`);
      }
    };
    await high(['Input1', 'Input2', 'Input3', 'Spust']);
    await s.click('#Spust');
    assert.equal(await rowShown(s), 'chart');
    await high(['Tlac', 'Novy', 'Uloz']);
  } finally {
    await s.done();
  }
});
