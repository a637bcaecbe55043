// The first press into a field whose whole text the focus selected: a drag
// that selects a part of the text keeps that part, and text that came
// without a key (an on-screen keyboard's, an input method's) counts as
// typing, so that the next press places the caret.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fieldValues, focusedId, selectionOf, session } from './browser.mjs';

// The 16th, so that the day field starts with two digits.
const query = `now=${encodeURIComponent('2024-06-16 12:00:00')}`;

// Where a field's text starts on the screen, the width of one of its
// characters (the fields' digits are as wide as each other), and where the
// room for its text ends.
/** @type {(s: import('./browser.mjs').Session, id: FieldId) => Promise<{ left: number, digit: number, right: number, y: number }>} */
const textPlace = (s, id) => s.evaluate((/** @type {FieldId} */ i) => {
  const field = document.getElementById(i);
  const style = getComputedStyle(field);
  const box = field.getBoundingClientRect();
  const measure = document.createElement('canvas').getContext('2d');
  if (!measure) throw new Error('no 2D canvas to measure with');
  measure.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  const left = box.x + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft);
  return {
    left, digit: measure.measureText('0').width, right: box.right - parseFloat(style.borderRightWidth) - 1,
    y: box.y + box.height / 2,
  };
}, id);

test('a drag on the first press selects a part of the text, and keeps it', async () => {
  /** @type {[FieldId, string][]} */
  const cases = [
    // the field, how it has the focus before the press
    ['Input3', 'none: the press gives it'],
    ['Input1', 'the page\'s own, at the start, with the whole text selected'],
  ];
  for (const [id, before] of cases) {
    const s = await session('file', { query });
    try {
      assert.equal(await focusedId(s) === id, id === 'Input1', `${id}: the focus before the press`);
      const index = Number(id.slice(-1)) - 1;
      const text = (await fieldValues(s))[index];
      assert.ok(text.length >= 2, `${id} holds ${text}`);
      // From just after the first character to the end of the field.
      const place = await textPlace(s, id);
      await s.drag({ x: place.left + 1.2 * place.digit, y: place.y }, { x: place.right, y: place.y });
      assert.equal(await focusedId(s), id);
      assert.deepEqual(await selectionOf(s, id), [1, text.length], `${id} (focus: ${before}): the part dragged over`);
      await s.type('9');
      assert.equal((await fieldValues(s))[index], `${text[0]}9`, `${id}: what is typed replaces the part`);
    } finally {
      await s.done();
    }
  }
});

test('text that comes without a key, then a press: the caret, nothing selected', async () => {
  const s = await session('file');
  try {
    // The page's focus at the start: the day field, its whole text selected.
    assert.equal(await focusedId(s), 'Input1');
    assert.deepEqual(await selectionOf(s, 'Input1'), [0, (await fieldValues(s))[0].length]);
    // As an on-screen keyboard gives it: an input event, no key event.
    const events = await s.evaluate(() => {
      /** @type {string[]} */
      const seen = [];
      const field = document.getElementById('Input1');
      for (const type of ['keydown', 'keypress', 'keyup', 'input']) field.addEventListener(type, () => seen.push(type));
      document.execCommand('insertText', false, '2');
      return seen;
    });
    assert.deepEqual(events, ['input']);
    assert.equal((await fieldValues(s))[0], '2');
    await s.click('#Input1');
    const [start, end] = await selectionOf(s, 'Input1');
    assert.equal(start, end, 'nothing selected');
    await s.type('5');
    assert.equal((await fieldValues(s))[0], '25', 'the digit goes in at the caret');
  } finally {
    await s.done();
  }
});
