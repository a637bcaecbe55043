// What every page test shares: Debian's chromium driven by playwright-core,
// with a fresh profile and no network of its own; the page opened from disk
// or from a server on 127.0.0.1; and the check that the page wrote no error
// to the console, threw nothing and asked for nothing beyond itself.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from '../../../scripts/serve_site.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const buildWeb = process.env.NUMCHART_BUILD_WEB ?? path.join(root, 'build-web');
export const pageFile = path.join(buildWeb, 'numchart.html');
export const siteDir = path.join(buildWeb, 'site');
export const renderBin = process.env.NUMCHART_RENDER ?? path.join(root, 'build/src/numchart-render');
export const Now = '2024-06-01 12:00:00';

const Flags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

export function tempDir(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `numchart-page-${name}-`));
}

// A browser with a profile of its own; `close` removes it again.
export async function launch(options = {}) {
  assert.ok(fs.existsSync(pageFile), `${pageFile} is missing: bash scripts/page.sh writes it`);
  const profile = tempDir('profile');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: Flags,
    viewport: { width: 800, height: 700 },
    locale: 'sk-SK',  // the chart's time of day as numchart-render writes it under sk_SK
    deviceScaleFactor: 1,
    acceptDownloads: true,
    ...options,
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page at its address, watched: console errors, uncaught exceptions and
// requests to anything but the page's own place are collected.
export async function openPage(context, address) {
  const page = await context.newPage();
  const problems = [];
  const own = new URL(address);
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  page.on('request', (request) => {
    const url = new URL(request.url());
    const local = ['data:', 'blob:'].includes(url.protocol) ||
      (url.protocol === own.protocol && url.host === own.host);
    if (!local) problems.push(`network: ${request.url()}`);
  });
  await page.goto(address);
  await page.waitForSelector('html[data-ready]');
  return {
    page,
    problems,
    assertClean() {
      assert.deepEqual(problems, [], 'the page wrote errors, threw or used the network');
    },
  };
}

// How a user opens the page: the file from disk, or the site from a server.
export const Ways = ['file', 'http'];

export async function pageAddress(way, query = `now=${encodeURIComponent(Now)}`) {
  if (way === 'file') {
    return { address: `${pathToFileURL(pageFile).href}?${query}`, close: async () => {} };
  }
  const server = await serveFolder(siteDir);
  return { address: `${server.url}?${query}`, close: server.close, server };
}

// One test's browser and page, opened one way; `done` checks and closes.
// `init` runs in the page before its own script (a stand-in for a browser
// dialog the test cannot answer).
export async function session(way = 'file', { query, init, ...options } = {}) {
  const browser = await launch(options);
  if (init) await browser.context.addInitScript(init);
  const where = await pageAddress(way, query);
  const opened = await openPage(browser.context, where.address);
  return {
    ...opened,
    context: browser.context,
    address: where.address,
    server: where.server,
    async done() {
      try {
        opened.assertClean();
      } finally {
        await browser.close();
        await where.close();
      }
    },
  };
}

export const fieldValues = (page) =>
  page.evaluate(() => ['Input1', 'Input2', 'Input3'].map((id) => document.getElementById(id).value));

export const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');

// Which row stands: 'date', 'chart', or both/neither as a text.
export const rowShown = (page) =>
  page.evaluate(() => {
    const shown = (id) => !document.getElementById(id).hidden && document.getElementById(id).offsetParent !== null;
    const date = shown('dateRow');
    const chart = shown('chartRow');
    return date && !chart ? 'date' : chart && !date ? 'chart' : `date ${date}, chart ${chart}`;
  });

// The message box on show, or null.
export const openBox = (page) =>
  page.evaluate(() => {
    const box = document.getElementById('box');
    if (!box.open) return null;
    return {
      caption: document.getElementById('boxCaption').textContent,
      text: document.getElementById('boxText').textContent,
      button: document.getElementById('boxOk').textContent,
      modal: box.matches(':modal'),
    };
  });

// OK on the box on show, by its key; returns when no box stands or waits
// and the page has done what comes after them.
export async function answerBox(page) {
  await page.waitForSelector('#box[open]');
  await page.keyboard.press('Enter');
  await page.waitForSelector('html:not([data-boxes])');
}

export async function typeInto(page, id, text) {
  await page.focus(`#${id}`);
  await page.keyboard.press('End');
  for (let i = 0; i < 4; i += 1) await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
}

// A date typed into the three fields, then Enter in the year.
export async function chartOf(page, day, month, year) {
  await typeInto(page, 'Input1', day);
  await typeInto(page, 'Input2', month);
  await typeInto(page, 'Input3', year);
  await page.keyboard.press('Enter');
}

// The chart on show as one text, to find its date in.
export const chartText = (page) => page.evaluate(() => document.querySelector('#Image svg').textContent);

// The same chart from the command line, as the module would draw it.
export function runRender(args, output) {
  const env = { ...process.env, LC_ALL: 'sk_SK.UTF-8', LANG: 'sk_SK.UTF-8' };
  execFileSync(renderBin, [...args, '-o', output, '--now', Now], { env });
}

// The texts numchart-render draws for a date at the tests' moment, sorted.
export function renderedTexts(args) {
  const env = { ...process.env, LC_ALL: 'sk_SK.UTF-8', LANG: 'sk_SK.UTF-8' };
  const draws = execFileSync(renderBin, [...args, '--draws', '-', '-o', '/dev/null', '--now', Now], { env, encoding: 'utf8' });
  return draws.split('\n').filter(Boolean).map((line) => line.split('\t')[3].trim()).sort();
}

// The texts of the chart on the page that its empty background lacks, sorted.
export function chartTexts(page, background) {
  return page.evaluate((backgroundTexts) => {
    const left = [...backgroundTexts];
    const texts = [];
    for (const element of document.querySelectorAll('#Image svg text')) {
      const text = element.textContent.trim();
      const at = left.indexOf(text);
      if (at >= 0) left.splice(at, 1);
      else texts.push(text);
    }
    return texts.sort();
  }, background);
}

// The texts of the chart on show (the background's, on a fresh page).
export const shownTexts = (page) =>
  page.evaluate(() => [...document.querySelectorAll('#Image svg text')].map((t) => t.textContent.trim()));

export function magick(tool, args) {
  try {
    return execFileSync(tool, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    // compare exits with 1 when the pictures differ and writes its measure to stderr.
    if (tool === 'compare' && error.status === 1) return error.stderr;
    throw error;
  }
}

// Root-mean-square difference of two pictures, 0 to 1, after a 1-pixel blur
// of both in grey, so that it measures the chart and not its anti-aliasing.
export function blurredRmse(a, b, work) {
  const grey = (file, name) => {
    const out = path.join(work, name);
    magick('convert', [file, '-colorspace', 'Gray', '-blur', '0x1', out]);
    return out;
  };
  const text = magick('compare', ['-metric', 'RMSE', grey(a, 'a.png'), grey(b, 'b.png'), 'null:']);
  const match = /\(([0-9.e-]+)\)/.exec(text);
  assert.ok(match, `compare said: ${text}`);
  return Number(match[1]);
}
