// The module reads a date written whole by the same rule as numchart-render's
// one-argument date (the C++ one, src/run/whole_date.cpp): the fields as a
// paste leaves them, a two-digit year in the year of `now`.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { test } from 'node:test';

import { inPool, loadNumchart } from './support.mjs';

const nc = await loadNumchart();

// [text, now, the fields, or null for no whole date]
/** @type {Array<[string, string | undefined, [string, string, string] | null]>} */
const CASES = [
  ['05.03.1980', '2024-06-01 12:00:00', ['5', '3', '1980']],
  ['5.3.1980', '2024-06-01 12:00:00', ['5', '3', '1980']],
  ['05.03.1980\r\n', '2024-06-01 12:00:00', ['5', '3', '1980']],
  ['29.\u00a012.\u00a01975', '2024-06-01 12:00:00', ['29', '12', '1975']],
  ['1975/1/5', '2024-06-01 12:00:00', ['5', '1', '1975']],
  ['1980-03-05', '2024-06-01 12:00:00', ['5', '3', '1980']],
  ['05.03.0980', '2024-06-01 12:00:00', ['5', '3', '0980']],
  ['29.12.75', '2024-06-01 12:00:00', ['29', '12', '1975']],
  ['1.1.24', '2024-06-01 12:00:00', ['1', '1', '2024']],
  ['1.1.25', '2024-06-01 12:00:00', ['1', '1', '1925']],
  ['1.1.25', '2025-01-01 00:00:00', ['1', '1', '2025']],
  ['29.12.1975 noon', '2024-06-01 12:00:00', null],
  ['29.12.', '2024-06-01 12:00:00', null],
  ['12345678901234567890', '2024-06-01 12:00:00', null],
  ['29\u0000.12.1975', '2024-06-01 12:00:00', null],
];

// The fields numchart-render takes from one argument, or null where it refuses it.
function fieldsOfArgument(text, now) {
  return new Promise((resolve, reject) => {
    execFile(process.env.NUMCHART_RENDER ?? '', ['--readings', '-', '--now', now, '--', text], (error, stdout) => {
      if (error && typeof error.code !== 'number') reject(error);
      else if (error?.code === 64) resolve(null);
      else {
        const { day, month, year } = JSON.parse(stdout).date;
        resolve([day, month, year]);
      }
    });
  });
}

test('wholeDate reads a table of texts as numchart-render reads its argument', async () => {
  await inPool(CASES, 2, async ([text, now, fields]) => {
    const shown = JSON.stringify(text);
    const read = nc.wholeDate(text, now);
    assert.deepEqual(read && [read.day, read.month, read.year], fields, `wholeDate(${shown}, ${now})`);
    // The C++ argument parser takes no NUL inside an argument.
    if (!text.includes('\u0000')) assert.deepEqual(await fieldsOfArgument(text, now), fields, `numchart-render ${shown}`);
  });
});

test('without now the year is the local clock\'s; a bad argument throws, and the module keeps working', () => {
  const thisYear = new Date().getFullYear();
  assert.equal(nc.wholeDate(`1.1.${String(thisYear % 100).padStart(2, '0')}`)?.year, String(thisYear));
  assert.throws(() => nc.wholeDate(/** @type {any} */ (29121975)), TypeError);
  assert.throws(() => nc.wholeDate('29.12.75', '2024-13-01 00:00:00'), RangeError);
  assert.deepEqual(nc.wholeDate('29.12.75', '2024-06-01 12:00:00'), { day: '29', month: '12', year: '1975' });
  assert.equal(nc.render({ day: '29', month: '12', year: '1975', parts: ['readings'] }).status, 0);
});
