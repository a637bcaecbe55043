// A paste before the engine is there waits for the engine's reading of it:
// a whole date then fills the three fields as it would have at once, and any
// other text comes into its field as a paste would (as far as the field has
// room). The engine's WebAssembly is held back by a stand-in in the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fieldValues, focusedId, holdEngine, pasteInto, session } from './browser.mjs';

// [pasted into, text, the three fields once the engine is there (a string: that field's text)]
/** @type {Array<[FieldId, string, string[] | string]>} */
const CASES = [
  ['Input1', '05.03.1980\r\n', ['5', '3', '1980']],
  ['Input2', '1975/1/5', ['5', '1', '1975']],
  ['Input2', '12.1975', '12'],
];

for (const [id, text, expected] of CASES) {
  test(`${JSON.stringify(text)} pasted into ${id} before the engine is there`, async () => {
    // The address users open: without a fixed clock the fields open at once.
    const s = await session('file', { query: '', init: holdEngine, wait: false });
    try {
      await s.waitFor(() => !document.getElementById('Input1').disabled);
      const before = await fieldValues(s);
      await pasteInto(s, id, text);
      assert.deepEqual(await fieldValues(s), before, 'nothing comes in while the engine is held back');
      await s.evaluate(() => window.releaseEngine?.());
      if (Array.isArray(expected)) {
        await s.waitFor((e) => ['Input1', 'Input2', 'Input3']
          .every((f, i) => /** @type {HTMLInputElement} */ (document.getElementById(f)).value === e[i]), expected);
        assert.equal(await focusedId(s), 'Input3', 'the focus in the year');
      } else {
        const after = [...before];
        after[Number(id.slice(-1)) - 1] = expected;
        await s.waitFor((e) => ['Input1', 'Input2', 'Input3']
          .every((f, i) => /** @type {HTMLInputElement} */ (document.getElementById(f)).value === e[i]), after);
        assert.equal(await focusedId(s), id);
      }
    } finally {
      await s.done();
    }
  });
}
