// One date, one chart: a date written whole gives the chart of the fields
// that the window holds after a paste (the day and the month without leading
// zeros, a two-digit year as the latest such year), wherever it comes in:
// typed, pasted, in the page's address (opened while the page is open and
// after a reload), as numchart-render's one argument and on a batch line.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  Now, chartOf, chartTexts, fieldValues, pasteInto, renderBin, renderedTexts, rowShown, session, shownTexts, tempDir,
} from './browser.mjs';

// The text; the fields as a hand types them where that is the same date; the chart's fields.
/** @type {Array<{ text: string, typed: string[] | null, chart: string[] }>} */
const ROWS = [
  { text: '05.03.1980', typed: ['05', '03', '1980'], chart: ['5', '3', '1980'] },
  { text: '5.3.1980', typed: ['5', '3', '1980'], chart: ['5', '3', '1980'] },
  // A clipboard or a list from another system ends its lines so.
  { text: '05.03.1980\r\n', typed: null, chart: ['5', '3', '1980'] },
  { text: '1975/1/5', typed: null, chart: ['5', '1', '1975'] },
  // Two digits of a year in the clock's year (the tests' clock is 2024).
  { text: '29.12.75', typed: null, chart: ['29', '12', '1975'] },
];

const env = { ...process.env, LC_ALL: 'sk_SK.UTF-8', LANG: 'sk_SK.UTF-8' };
// Options, then the date's arguments after '--'.
/** @param {string[]} options @param {string[]} date @param {string} cwd */
const render = (options, date, cwd) => execFileSync(renderBin, [...options, '--now', Now, '--', ...date], { env, cwd });

// The SVG numchart-render writes for a date's arguments, and for a batch of one line.
/** @param {string[]} date @param {string} work */
function svgOf(date, work) {
  render(['-o', 'chart.svg'], date, work);
  return fs.readFileSync(path.join(work, 'chart.svg'), 'utf8');
}
/** @param {string} line @param {string} work */
function batchSvgOf(line, work) {
  fs.writeFileSync(path.join(work, 'dates.txt'), line.endsWith('\n') ? line : `${line}\n`);
  fs.rmSync(path.join(work, 'out'), { recursive: true, force: true });
  render(['--batch', 'dates.txt', '--output-dir', 'out', '--format', 'svg', '-q'], [], work);
  const [file, ...more] = fs.readdirSync(path.join(work, 'out'));
  assert.deepEqual(more, [], `one chart for ${JSON.stringify(line)}`);
  return fs.readFileSync(path.join(work, 'out', file), 'utf8');
}

/** @param {import('./browser.mjs').Session} s */
const title = (s) => s.evaluate(() => document.getElementById('chartTitle').textContent);
/** @param {import('./browser.mjs').Session} s */
const pageSvg = (s) => s.evaluate(() => document.querySelector('#Image svg')?.outerHTML);
/** @param {import('./browser.mjs').Session} s @param {string} date */
const shows = (s, date) => s.waitFor((/** @type {string} */ d) => !document.getElementById('chartRow').hidden &&
  document.getElementById('chartTitle').textContent === `Numerologická mapa pre dátum ${d}`, date);
/** @param {import('./browser.mjs').Session} s */
const toDateEntry = async (s) => {
  if ((await rowShown(s)) === 'chart') await s.click('#Novy');
  await s.waitFor(() => !document.getElementById('dateRow').hidden);
};

test('typed, pasted, in the address, as an argument and on a batch line: one chart for each date', async () => {
  const work = tempDir('one-date');
  const s = await session('file');
  try {
    const page = s.address.replace(/#.*/, '');
    const background = await shownTexts(s);
    for (const { text, typed, chart } of ROWS) {
      const shown = JSON.stringify(text);
      const date = chart.join('.');
      const texts = renderedTexts(chart);
      const svg = svgOf(chart, work);
      assert.equal(svgOf([text], work), svg, `numchart-render ${shown}`);
      assert.equal(batchSvgOf(text, work), svg, `the batch line ${shown}`);

      /** @type {Array<[string, () => Promise<void>]>} */
      const ways = [
        ['pasted', async () => {
          await toDateEntry(s);
          await pasteInto(s, 'Input1', text);
          assert.deepEqual(await fieldValues(s), chart, `${shown} pasted: the fields`);
          await s.press('Enter');
        }],
        ['in the address', () => s.open(`${page}#${encodeURI(text)}`)],
        ['in the address, reloaded', () => s.reload()],
      ];
      if (typed) {
        ways.unshift(['typed', async () => {
          await toDateEntry(s);
          const [day, month, year] = typed;
          await chartOf(s, day, month, year);
        }]);
      }
      let first = null;
      for (const [way, enter] of ways) {
        await enter();
        await shows(s, date);
        assert.deepEqual(await chartTexts(s, background), texts, `${shown} ${way}: the chart numchart-render draws`);
        assert.equal(await title(s), `Numerologická mapa pre dátum ${date}`);
        assert.equal(await s.evaluate(() => location.hash), `#${date}`, `${shown} ${way}: the address names the chart`);
        const markup = await pageSvg(s);
        first ??= markup;
        assert.equal(markup, first, `${shown} ${way}: the same chart as the first way drew`);
      }
    }
  } finally {
    await s.done();
    fs.rmSync(work, { recursive: true, force: true });
  }
});
