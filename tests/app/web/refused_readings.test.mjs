// A refused date's readings say so: the module's `readings` carry the
// status and the date check's messages, as numchart-render's --readings
// does, beside the result's own status and messages.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { LOCALES, loadNumchart, renderWithCli } from './support.mjs';

const nc = await loadNumchart();
const now = '2024-06-01 12:00:00';

// [day, month, year, status, messages]
/** @type {Array<[string, string, string, number, string[]]>} */
const DATES = [
  ['31', '4', '2000', 2, ['Chybne zadany den!']],
  ['29', '2', '1900', 2, ['Chybne zadany den!']],
  ['32', '13', '1975', 2, ['Chybne zadany mesiac!', 'Chybne zadany den!']],
  ['29', '2', '2000', 0, []],
  ['29', '12', '1975', 0, []],
];

test('the readings of a refused date carry its status and messages, as the command line writes them', async () => {
  for (const [day, month, year, status, messages] of DATES) {
    const date = `${day}.${month}.${year}`;
    const web = nc.render({ day, month, year, now, locale: LOCALES[0].web, parts: ['readings'] });
    assert.equal(web.status, status, date);
    assert.deepEqual(web.messages, messages, date);
    assert.equal(web.readings?.status, status, `${date}: readings.status`);
    assert.deepEqual(web.readings?.messages, messages, `${date}: readings.messages`);
    const cli = await renderWithCli({ day, month, year, now, name: undefined }, LOCALES[0].cli);
    assert.deepEqual(web.readings, cli.readings, `${date}: the same readings as --readings`);
  }
});
