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

/** @typedef {import('./session.mjs').Session} Session */
/** @typedef {import('./session.mjs').SessionOptions} SessionOptions */
/** @typedef {'file' | 'http'} Way */
/** @typedef {{ x: number, y: number, width: number, height: number }} Box */

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const renderBin = process.env.NUMCHART_RENDER ?? path.join(root, 'build/src/numchart-render');

// How a user opens the page: the file from disk, or the site from a server.
/** @type {Way[]} */
export const Ways = ['file', 'http'];

// One test's browser and page, opened one way; `done` checks and closes.
/** @type {(way?: Way, options?: SessionOptions) => Promise<Session>} */
export const session = (way = 'file', options = {}) => openSession(way, options);

// A test's steps in a session of its own. A step that fails is the test's
// failure, with what the page reported beside it, rather than being hidden
// behind the check of the page's problems; steps that pass are followed by
// that check.
/**
 * @param {Way} way
 * @param {SessionOptions} options
 * @param {(s: Session) => Promise<void>} steps
 */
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

/** @type {(s: Session) => Promise<string[]>} */
export const fieldValues = (s) =>
  s.evaluate(() => /** @type {FieldId[]} */ (['Input1', 'Input2', 'Input3']).map((id) => document.getElementById(id).value));

/** @type {(s: Session) => Promise<string>} */
export const focusedId = (s) => s.evaluate(() => document.activeElement?.id ?? '');

// Which row stands: 'date', 'chart', or both/neither as a text.
/** @type {(s: Session) => Promise<string>} */
export const rowShown = (s) =>
  s.evaluate(() => {
    const shown = (/** @type {'dateRow' | 'chartRow'} */ id) => !document.getElementById(id).hidden && document.getElementById(id).offsetParent !== null;
    const date = shown('dateRow');
    const chart = shown('chartRow');
    return date && !chart ? 'date' : chart && !date ? 'chart' : `date ${date}, chart ${chart}`;
  });

/** @typedef {{ caption: string | null, text: string | null, button: string | null, modal: boolean }} ShownBox */

// The message box on show, or null.
/** @type {(s: Session) => Promise<ShownBox | null>} */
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
/** @param {Session} s */
export async function answerBox(s) {
  await s.waitForSelector('#box[open]');
  await s.press('Enter');
  await s.waitForSelector('html:not([data-boxes])');
}

// A text typed over what a field holds, as people type: the field entered
// by a click (a tap on a touch screen), whose focus selects its text, or, in
// the field already being typed in, its text selected by Control+A. An empty
// text empties the field.
/** @param {Session} s @param {EntryId} id @param {string} text */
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
/** @param {Session} s @param {string} day @param {string} month @param {string} year */
export async function chartOf(s, day, month, year) {
  if ((await focusedId(s)) !== 'Input1') await s.click('#Input1');
  for (const text of [day, month, year]) {
    await s.type(text);
    await s.press('Enter');
  }
}

// A text pasted into a field over what it holds: first put on the
// clipboard the way a user puts it there, selected and copied.
/** @param {Session} s @param {EntryId} id @param {string} text */
export async function pasteInto(s, id, text) {
  await s.evaluate((/** @type {string} */ value) => {
    const source = document.createElement('textarea');
    source.id = 'clipboardSource';
    source.value = value;
    document.body.append(source);
    source.select();
  }, text);
  await s.press('Control+C');
  await s.evaluate(() => document.getElementById('clipboardSource').remove());
  // Into the field being typed in, over its text selected by Control+A.
  if ((await focusedId(s)) === id) await s.press('Control+a');
  else await s.click(`#${id}`);
  await s.press('Control+V');
}

// What the clipboard holds, pasted with Control+V into a text box of its own.
/** @param {Session} s @returns {Promise<string>} */
export async function pastedText(s) {
  await s.evaluate(() => {
    const target = document.createElement('textarea');
    target.id = 'pasteTarget';
    document.body.append(target);
    target.focus();
  });
  await s.press('Control+V');
  return s.evaluate(() => {
    const target = document.getElementById('pasteTarget');
    target.remove();
    return target.value;
  });
}

// The selected part of a field: [start, end].
/** @type {(s: Session, id: EntryId) => Promise<[number, number]>} */
export const selectionOf = (s, id) =>
  s.evaluate((/** @type {EntryId} */ i) => [document.getElementById(i).selectionStart, document.getElementById(i).selectionEnd], id);

// The date by clicks (taps) into each field, then "Prepocitaj".
/** @param {Session} s @param {string[]} date */
export async function byClicks(s, date) {
  for (const [index, text] of date.entries()) {
    await s.click(`#Input${index + 1}`);
    await s.type(text);
  }
  await s.click('#Spust');
}

// The chart of a date ([day, month, year]) on show, named in its title,
// with the person's name where one is given.
/** @param {Session} s @param {string[]} date @param {string} [name] */
export async function expectChart(s, date, name = '') {
  assert.equal(await rowShown(s), 'chart', `${date.join('.')}: the chart row`);
  assert.equal(await s.evaluate(() => document.getElementById('chartTitle').textContent),
    name ? `Numerologická mapa: ${name}, dátum ${date.join('.')}` : `Numerologická mapa pre dátum ${date.join('.')}`);
}

// The chart on show as one text, to find its date in.
/** @type {(s: Session) => Promise<string>} */
export const chartText = (s) => s.evaluate(() => document.querySelector('#Image svg')?.textContent ?? '');

// The value of a field.
/** @type {(s: Session, id: EntryId) => Promise<string>} */
export const inputValue = (s, id) => s.evaluate((/** @type {EntryId} */ i) => document.getElementById(i).value, id);

// An element's box on the page: x, y, width, height.
/** @type {(s: Session, selector: string) => Promise<Box>} */
export const boxOf = (s, selector) => s.evaluate((/** @type {string} */ sel) => {
  const element = document.querySelector(sel);
  if (!element) throw new Error(`no ${sel} on the page`);
  const r = element.getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height };
}, selector);

// The same chart from the command line, as the module would draw it.
/** @param {string[]} args @param {string} output */
export function runRender(args, output) {
  const env = { ...process.env, LC_ALL: 'sk_SK.UTF-8', LANG: 'sk_SK.UTF-8' };
  execFileSync(renderBin, [...args, '-o', output, '--now', Now], { env });
}

// The texts numchart-render draws for a date at the tests' moment, sorted.
/** @param {string[]} args @returns {string[]} */
export function renderedTexts(args) {
  const env = { ...process.env, LC_ALL: 'sk_SK.UTF-8', LANG: 'sk_SK.UTF-8' };
  const draws = execFileSync(renderBin, [...args, '--draws', '-', '-o', '/dev/null', '--now', Now], { env, encoding: 'utf8' });
  return draws.split('\n').filter(Boolean).map((line) => line.split('\t')[3].trim()).sort();
}

// The texts of the chart on the page that its empty background lacks, sorted.
/** @param {Session} s @param {string[]} background @returns {Promise<string[]>} */
export function chartTexts(s, background) {
  return s.evaluate((/** @type {string[]} */ backgroundTexts) => {
    const left = [...backgroundTexts];
    /** @type {string[]} */
    const texts = [];
    for (const element of document.querySelectorAll('#Image svg text')) {
      const text = (element.textContent ?? '').trim();
      const at = left.indexOf(text);
      if (at >= 0) left.splice(at, 1);
      else texts.push(text);
    }
    return texts.sort();
  }, background);
}

// The texts of the chart on show (the background's, on a fresh page).
/** @type {(s: Session) => Promise<string[]>} */
export const shownTexts = (s) =>
  s.evaluate(() => [...document.querySelectorAll('#Image svg text')].map((t) => (t.textContent ?? '').trim()));

/** @param {string} tool @param {string[]} args @returns {string} */
export function magick(tool, args) {
  try {
    return execFileSync(tool, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    // compare exits with 1 when the pictures differ and writes its measure to stderr.
    const failed = /** @type {{ status?: number, stderr?: string }} */ (error);
    if (tool === 'compare' && failed.status === 1 && failed.stderr !== undefined) return failed.stderr;
    throw error;
  }
}

// Root-mean-square difference of two pictures, 0 to 1, after a 1-pixel blur
// of both in grey, so that it measures the chart and not its anti-aliasing.
/** @param {string} a @param {string} b @param {string} work @returns {number} */
export function blurredRmse(a, b, work) {
  const grey = (/** @type {string} */ file, /** @type {string} */ name) => {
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
/** @typedef {{ file: string, share: number }} Mask */
/** @param {string} same @param {string} other @param {string} work @returns {Mask} */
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
/** @param {string} a @param {string} b @param {Mask} mask @param {string} work @returns {number} */
export function maskedRmse(a, b, mask, work) {
  const masked = (/** @type {string} */ file, /** @type {string} */ name) => {
    const out = path.join(work, name);
    magick('convert', [file, '(', mask.file, '-negate', ')', '-compose', 'lighten', '-composite', out]);
    return out;
  };
  return blurredRmse(masked(a, 'masked-a.png'), masked(b, 'masked-b.png'), work) / Math.sqrt(mask.share);
}

const axeSource = () => fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What axe-core finds wrong with the page as it stands, one line per rule.
/** @param {Session} s @returns {Promise<string[]>} */
export async function axeViolations(s) {
  // axe's source run as the driver's own script: the page's content policy refuses eval.
  await s.evaluate(`${axeSource()}\n;`);
  /** @type {{ id: string, targets: string[] }[]} */
  const found = await s.evaluate(async () => {
    if (!window.axe) throw new Error('axe-core did not load');
    const result = await window.axe.run(document);
    return result.violations.map((v) => ({ id: v.id, targets: v.nodes.map((n) => n.target.join(' ')) }));
  });
  return found.map((v) => `${v.id}: ${v.targets.join(', ')}`);
}

// An engine that cannot load: the page says so at once, and Enter gives the
// box with the same text and leaves date entry as it was.
/** @param {Session} s */
export async function expectEngineCannotLoad(s) {
  await s.waitFor(() => document.getElementById('Napis').textContent === 'Výpočtový modul sa nepodarilo načítať.');
  await chartOf(s, '29', '12', '1975');
  await s.waitForSelector('#box[open]');
  assert.deepEqual(await openBox(s), { caption: 'numchart', text: 'Výpočtový modul sa nepodarilo načítať.', button: 'OK', modal: true });
  await answerBox(s);
  assert.equal(await rowShown(s), 'date');
}

// An init script for session(): the engine's WebAssembly waits until the
// test calls window.releaseEngine().
export function holdEngine() {
  /** @typedef {Record<'instantiate' | 'instantiateStreaming', (...args: unknown[]) => Promise<unknown>>} Makers */
  const makers = /** @type {Makers} */ (/** @type {unknown} */ (WebAssembly));
  /** @type {Promise<void>} */
  const gate = new Promise((resolve) => { window.releaseEngine = resolve; });
  window.engineGate = gate;
  for (const name of /** @type {const} */ (['instantiate', 'instantiateStreaming'])) {
    const original = makers[name];
    makers[name] = (...args) => gate.then(() => original.apply(WebAssembly, args));
  }
}
