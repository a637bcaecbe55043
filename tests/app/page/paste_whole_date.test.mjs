// A whole date pasted into any field, as people copy it from a message,
// fills all three fields and puts the focus in the year, ready for Enter;
// a paste that is no whole date comes into its field as before (cut to the
// field's length, a non-integer refused by a box on leaving). A whole date
// dropped into a field does the same: drop_whole_date.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerBox, fieldValues, focusedId, openBox, pasteInto, rowShown, session } from './browser.mjs';

/** @param {import('./browser.mjs').Session} s */
const title = (s) => s.evaluate(() => document.getElementById('chartTitle').textContent);

test('a table of pasted texts: whole dates fill the three fields, others only their own', async () => {
  const s = await session('file');
  try {
    /** @type {[FieldId, string, string | string[]][]} */
    const cases = [
      // pasted into, text, the three fields afterwards (null: only that field takes the paste)
      ['Input1', '29.12.1975', ['29', '12', '1975']],
      ['Input2', '5. 3. 1980', ['5', '3', '1980']],
      ['Input3', '17/08/1964', ['17', '8', '1964']],
      ['Input1', '1991-09-30', ['30', '9', '1991']],
      ['Input2', '1.2.3', ['1', '2', '3']],
      ['Input3', '  31 - 10 - 2001\n', ['31', '10', '2001']],
      ['Input1', '05.\u00a003.\u00a00980', ['5', '3', '0980']],  // no-break spaces; the year as written
      ['Input1', '28 2 1964', ['28', '2', '1964']],
      ['Input2', '1975/12/29', ['29', '12', '1975']],
      // no whole date: the field takes the paste as far as it has room
      ['Input1', '12.1975', '12'],
      ['Input2', '29.12.', '29'],
      ['Input1', '123.12.1975', '12'],
      ['Input2', '29.12/1975', '29'],
      ['Input1', '29.12.1975.', '29'],
      ['Input1', '29.12.19756', '29'],
      ['Input3', '1975-12', '1975'],
      ['Input1', '29. decembra 1975', '29'],
    ];
    for (const [id, text, expected] of cases) {
      const before = await fieldValues(s);
      await pasteInto(s, id, text);
      const shown = JSON.stringify(text);
      if (Array.isArray(expected)) {
        assert.deepEqual(await fieldValues(s), expected, `${shown} into ${id}`);
        assert.equal(await focusedId(s), 'Input3', `${shown}: the focus in the year`);
      } else {
        const after = [...before];
        after[Number(id.slice(-1)) - 1] = expected;
        assert.deepEqual(await fieldValues(s), after, `${shown} into ${id}`);
        assert.equal(await focusedId(s), id);
      }
    }

    // Letters, and no date at either end (a person's line: paste_person_line):
    // the box on leaving as before.
    await pasteInto(s, 'Input2', 'nar. 5.3.1980, Žilina');
    assert.equal((await fieldValues(s))[1], 'na');
    await s.press('Tab');
    await s.waitForSelector('#box[open]');
    assert.equal((await openBox(s))?.text, "'na' nie je platné celé číslo");
    await answerBox(s);

    // A whole date and Enter: its chart.
    await pasteInto(s, 'Input2', '29.12.1975');
    await s.press('Enter');
    assert.equal(await rowShown(s), 'chart');
    assert.equal(await title(s), 'Numerologická mapa pre dátum 29.12.1975');
  } finally {
    await s.done();
  }
});
