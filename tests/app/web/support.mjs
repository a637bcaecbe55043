// What the module's tests share: the module and numchart-render from the
// build (NUMCHART_WEB_MODULE, NUMCHART_WEB_TEST_MODULE, NUMCHART_RENDER; a missing one fails the
// test), numchart-render run in a folder of its own, and a seeded random
// source.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: the test needs it`);
  return value;
}

/** @returns {Promise<import('../../../src/app/web/numchart.mjs').Numchart>} */
export async function loadNumchart() {
  const { default: createNumchart } = await import(pathToFileURL(required('NUMCHART_WEB_MODULE')).href);
  return createNumchart();
}

// The tests' build of the module: { numchart, armFileFault(n) }.
/** @returns {Promise<{ numchart: import('../../../src/app/web/numchart.mjs').Numchart, armFileFault: (n: number) => void }>} */
export async function loadNumchartWithFileFaults() {
  const { createNumchartWithFileFaults } = await import(pathToFileURL(required('NUMCHART_WEB_TEST_MODULE')).href);
  return createNumchartWithFileFaults();
}

// The locales the command line takes from LC_ALL, with the module's name for each.
export const LOCALES = [
  { cli: 'en_US.UTF-8', web: 'en-US' },
  { cli: 'de_DE.UTF-8', web: 'de-DE' },
  { cli: 'sk_SK.UTF-8', web: 'sk-SK' },
];

// Everything `numchart-render DAY MONTH YEAR [--name NAME]` writes for one
// date, in the shape of render()'s result.
export async function renderWithCli({ day, month, year, now, name }, cliLocale) {
  const dir = await mkdtemp(path.join(tmpdir(), 'numchart-web-'));
  try {
    const args = [day, month, year, '--sheet', 'sheet', '--draws', 'draws', '--readings', 'readings.json', '-o',
      'chart.svg', '--now', now, ...(name === undefined ? [] : ['--name', name])];
    const { status, stderr } = await new Promise((resolve, reject) => {
      execFile(required('NUMCHART_RENDER'), args, { cwd: dir, env: { ...process.env, LC_ALL: cliLocale } },
        (error, _stdout, err) => {
          if (error && typeof error.code !== 'number') reject(error);
          else resolve({ status: error ? error.code : 0, stderr: err });
        });
    });
    const read = (name) => readFile(path.join(dir, name));
    return {
      svg: (await read('chart.svg')).toString('utf8'),
      sheet: new Uint8Array(await read('sheet')),
      draws: (await read('draws')).toString('utf8'),
      readings: JSON.parse((await read('readings.json')).toString('utf8')),
      messages: stderr === '' ? [] : stderr.slice(0, -1).split('\n'),
      status,
    };
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

// Runs task on every item, at most `width` at a time, results in order.
export async function inPool(items, width, task) {
  const results = new Array(items.length);
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await task(items[i], i);
    }
  };
  await Promise.all(Array.from({ length: width }, worker));
  return results;
}

// mulberry32: a small seeded generator, the same numbers on every run.
export function seededRandom(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (low, high) => low + Math.floor(next() * (high - low + 1));
  return { next, int, pick: (list) => list[int(0, list.length - 1)] };
}

export const pad = (value, width) => String(value).padStart(width, '0');
