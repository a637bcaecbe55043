// What every page test shares, on top of the session layer (session.mjs):
// the session opened one way in the engine NUMCHART_ENGINE names, the page's
// state read from outside, and the command line's picture of a date.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Now, openSession } from './session.mjs';

export { Now, engine, tempDir, unable } from './session.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const renderBin = process.env.NUMCHART_RENDER ?? path.join(root, 'build/src/numchart-render');

// How a user opens the page: the file from disk, or the site from a server.
export const Ways = ['file', 'http'];

// One test's browser and page, opened one way; `done` checks and closes.
export const session = (way = 'file', options = {}) => openSession(way, options);

// A test's steps in a session of its own. A step that fails is the test's
// failure, with what the page reported beside it, rather than being hidden
// behind the check of the page's problems; steps that pass are followed by
// that check.
export async function inSession(way, options, steps) {
  const s = await openSession(way, options);
  try {
    await steps(s);
  } catch (error) {
    await s.collect?.().catch(() => {});
    await s.close();
    if (s.problems.length > 0 && error instanceof Error) error.message += `\nthe page reported: ${s.problems.join('; ')}`;
    throw error;
  }
  await s.done();
}

export const fieldValues = (s) =>
  s.evaluate(() => ['Input1', 'Input2', 'Input3'].map((id) => document.getElementById(id).value));

export const focusedId = (s) => s.evaluate(() => document.activeElement?.id ?? '');

// Which row stands: 'date', 'chart', or both/neither as a text.
export const rowShown = (s) =>
  s.evaluate(() => {
    const shown = (id) => !document.getElementById(id).hidden && document.getElementById(id).offsetParent !== null;
    const date = shown('dateRow');
    const chart = shown('chartRow');
    return date && !chart ? 'date' : chart && !date ? 'chart' : `date ${date}, chart ${chart}`;
  });

// The message box on show, or null.
export const openBox = (s) =>
  s.evaluate(() => {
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
export async function answerBox(s) {
  await s.waitForSelector('#box[open]');
  await s.press('Enter');
  await s.waitForSelector('html:not([data-boxes])');
}

// A text typed over what a field holds, as people type: the field entered
// by a click (a tap on a touch screen), whose focus selects its text, or, in
// the field already being typed in, its text selected by Control+A. An empty
// text empties the field.
export async function typeInto(s, id, text) {
  if ((await focusedId(s)) === id) await s.press('Control+a');
  else await s.click(`#${id}`);
  if (text) await s.type(text);
  else await s.press('Backspace');
}

// A date typed into the three fields as people type it, from the day field
// (where the page's focus is at the start, after "Novy vypocet" and after a
// date the date check refused; it is clicked into otherwise), with Enter
// after each field.
export async function chartOf(s, day, month, year) {
  if ((await focusedId(s)) !== 'Input1') await s.click('#Input1');
  for (const text of [day, month, year]) {
    await s.type(text);
    await s.press('Enter');
  }
}

// A text pasted into a field over what it holds: first put on the
// clipboard the way a user puts it there, selected and copied.
export async function pasteInto(s, id, text) {
  await s.evaluate((value) => {
    const source = document.createElement('textarea');
    source.id = 'clipboardSource';
    source.value = value;
    document.body.append(source);
    source.select();
  }, text);
  await s.press('Control+C');
  await s.evaluate(() => document.getElementById('clipboardSource').remove());
  await s.click(`#${id}`);
  await s.press('Control+V');
}

// What the clipboard holds, pasted with Control+V into a text box of its own.
export async function pastedText(s) {
  await s.evaluate(() => {
    const target = document.createElement('textarea');
    target.id = 'pasteTarget';
    document.body.append(target);
    target.focus();
  });
  await s.press('Control+V');
  return s.evaluate(() => {
    const target = /** @type {HTMLTextAreaElement} */ (document.getElementById('pasteTarget'));
    target.remove();
    return target.value;
  });
}

// The selected part of a field: [start, end].
export const selectionOf = (s, id) =>
  s.evaluate((i) => [document.getElementById(i).selectionStart, document.getElementById(i).selectionEnd], id);

// The date by clicks (taps) into each field, then "Prepocitaj".
export async function byClicks(s, date) {
  for (const [index, text] of date.entries()) {
    await s.click(`#Input${index + 1}`);
    await s.type(text);
  }
  await s.click('#Spust');
}

// The chart of a date ([day, month, year]) on show, named in its title.
export async function expectChart(s, date) {
  assert.equal(await rowShown(s), 'chart', `${date.join('.')}: the chart row`);
  assert.equal(await s.evaluate(() => document.getElementById('chartTitle').textContent),
    `Numerologická mapa pre dátum ${date.join('.')}`);
}

// The chart on show as one text, to find its date in.
export const chartText = (s) => s.evaluate(() => document.querySelector('#Image svg').textContent);

// The value of a field.
export const inputValue = (s, id) => s.evaluate((i) => document.getElementById(i).value, id);

// An element's box on the page: x, y, width, height.
export const boxOf = (s, selector) => s.evaluate((sel) => {
  const r = document.querySelector(sel).getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height };
}, selector);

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
export function chartTexts(s, background) {
  return s.evaluate((backgroundTexts) => {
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
export const shownTexts = (s) =>
  s.evaluate(() => [...document.querySelectorAll('#Image svg text')].map((t) => t.textContent.trim()));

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

// Where the command line's pictures of two dates differ, widened by 2
// pixels: a mask (white there, black elsewhere) and its share of the picture.
export function whereDatesDiffer(same, other, work) {
  const file = path.join(work, 'mask.png');
  magick('convert', [same, other, '-compose', 'difference', '-composite', '-colorspace', 'Gray',
    '-threshold', '0', '-morphology', 'Dilate', 'Disk:2', file]);
  const share = Number(magick('convert', [file, '-format', '%[fx:mean]', 'info:']));
  assert.ok(share > 0, 'the two dates draw alike');
  return { file, share };
}

// Root-mean-square difference of two pictures as blurredRmse measures it,
// but only inside the mask: what an engine draws alike for every date (its
// labels, lighter or heavier) does not count.
export function maskedRmse(a, b, mask, work) {
  const masked = (file, name) => {
    const out = path.join(work, name);
    magick('convert', [file, '(', mask.file, '-negate', ')', '-compose', 'lighten', '-composite', out]);
    return out;
  };
  return blurredRmse(masked(a, 'masked-a.png'), masked(b, 'masked-b.png'), work) / Math.sqrt(mask.share);
}

const axeSource = () => fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What axe-core finds wrong with the page as it stands, one line per rule.
export async function axeViolations(s) {
  // axe's source run as the driver's own script: the page's content policy refuses eval.
  await s.evaluate(`${axeSource()}\n;`);
  const found = await s.evaluate(() => window.axe.run(document).then((r) => r.violations.map((v) => ({ id: v.id, targets: v.nodes.map((n) => n.target.join(' ')) }))));
  return found.map((v) => `${v.id}: ${v.targets.join(', ')}`);
}

// An engine that cannot load: the page says so at once, and Enter gives the
// box with the same text and leaves date entry as it was.
export async function expectEngineCannotLoad(s) {
  await s.waitFor(() => document.getElementById('Napis').textContent === 'Vypoctovy modul sa nepodarilo nacitat.');
  await chartOf(s, '29', '12', '1975');
  await s.waitForSelector('#box[open]');
  assert.deepEqual(await openBox(s), { caption: 'numchart', text: 'Vypoctovy modul sa nepodarilo nacitat.', button: 'OK', modal: true });
  await answerBox(s);
  assert.equal(await rowShown(s), 'date');
}
