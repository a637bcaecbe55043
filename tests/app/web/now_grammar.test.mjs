// One grammar of the moment a chart is drawn for: numchart-render's --now
// and the module's `now` take and refuse the same texts, and draw a taken
// one alike, in a zone whose daylight-saving changes skip and repeat an hour.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { test } from 'node:test';

import { LOCALES, inPool, loadNumchart } from './support.mjs';

const ZONE = 'Europe/Bratislava';

// [now, taken]
/** @type {Array<[string, boolean]>} */
const MOMENTS = [
  ['2024-06-01 12:00:00', true],
  ['0001-01-01 00:00:00', true],
  ['9999-12-31 23:59:59', true],
  ['2024-02-29 08:15:30', true],
  ['2024-03-31 02:30:00', true], // skipped by the change to summer time: drawn as written
  ['2024-10-27 02:30:00', true], // the hour that comes twice
  ['0000-06-01 12:00:00', false],
  ['2023-02-29 12:00:00', false],
  ['2024-04-31 12:00:00', false],
  ['2024-13-01 12:00:00', false],
  ['2024-06-01 24:00:00', false],
  ['2024-06-01 23:60:00', false],
  ['2024-06-01 23:59:60', false],
  ['2024-06-01 12:00', false],
  ['2024-6-1 12:00:00', false],
  ['2024-06-01T12:00:00', false],
  [' 2024-06-01 12:00:00', false],
  ['2024-06-01 12:00:00 ', false],
  ['+024-06-01 12:00:00', false],
  ['', false],
];

function renderWithCli(now) {
  const args = ['1', '2', '2000', '--draws', '-', '--now', now];
  const env = { ...process.env, LC_ALL: LOCALES[0].cli, TZ: ZONE };
  return new Promise((resolve, reject) => {
    execFile(process.env.NUMCHART_RENDER, args, { env }, (error, stdout) => {
      if (error && typeof error.code !== 'number') reject(error);
      else resolve({ status: error ? error.code : 0, draws: stdout });
    });
  });
}

process.env.TZ = ZONE;
const nc = await loadNumchart();

test('--now and now take the same moments and draw them alike', async () => {
  await inPool(MOMENTS, 2, async ([now, taken]) => {
    const cli = await renderWithCli(now);
    let web;
    try {
      web = nc.render({ day: '1', month: '2', year: '2000', now, locale: LOCALES[0].web });
    } catch (error) {
      assert.ok(error instanceof RangeError, `${now}: ${error}`);
    }
    assert.equal(cli.status, taken ? 0 : 64, `numchart-render --now '${now}'`);
    assert.equal(web !== undefined, taken, `render now '${now}'`);
    if (taken) assert.equal(web.draws, cli.draws, `the drawn texts for '${now}'`);
  });
});

test('readNow gives a taken moment as written and refuses the others as render does', () => {
  for (const [now, taken] of MOMENTS) {
    if (!taken) {
      assert.throws(() => nc.readNow(now), RangeError, `readNow('${now}')`);
      continue;
    }
    const [year, month, day, hours, minutes, seconds] = now.split(/[- :]/).map(Number);
    assert.deepEqual(nc.readNow(now), { year, month, day, hours, minutes, seconds }, now);
  }
  assert.throws(() => nc.readNow(/** @type {any} */ (20240601)), TypeError);
});
