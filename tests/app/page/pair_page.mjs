// What the pair's page tests share: "Porovnať" by the keyboard, the pair's
// view as it stands, and the pair of Jana Nováková and Peter Kováč by its address.
import assert from 'node:assert/strict';
import { focusedId } from './browser.mjs';

// From the chart row, "Porovnať" by the keyboard, and the second person
// typed into its dialog field by field.
/**
 * @param {import('./browser.mjs').Session} s
 * @param {string} name @param {string} day @param {string} month @param {string} year
 */
export async function compareWith(s, name, day, month, year) {
  await s.focus('#compare');
  await s.press('Enter');
  await s.waitForSelector('#compareBox[open]');
  assert.equal(await focusedId(s), 'compareName');
  await s.type(name);
  for (const text of [day, month, year]) {
    await s.press('Tab');
    await s.type(text);
  }
  await s.press('Enter');
}

/**
 * @typedef {{ left: number, right: number, top: number, bottom: number, width: number }} Edges
 * @typedef {{ shown: boolean, singleHidden: boolean, title: string, count: string, captions: string[], left: Edges,
 *   right: Edges, viewport: number, shared: number[], sharedLabel: string, apartLabel: string, outline: string,
 *   rows: string[][] }} PairState
 */
export const PairHash = '#29.12.1975/Jana%20Nov%C3%A1kov%C3%A1+5.3.1980/Peter%20Kov%C3%A1%C4%8D';

// The pair of Jana Nováková and Peter Kováč on show, as its address names it.
/** @param {import('./browser.mjs').Session} s @param {string} step */
export async function expectNamedPair(s, step) {
  await s.waitForSelector('#pairView:not([hidden])');
  const p = await pairState(s);
  assert.deepEqual(p.captions, ['Jana Nováková, 29.12.1975', 'Peter Kováč, 5.3.1980'], step);
  assert.equal(p.title, 'numchart – Jana Nováková, 29.12.1975 a Peter Kováč, 5.3.1980', step);
  assert.equal(await s.evaluate(() => location.hash), PairHash, step);
}

/** @type {(s: import('./browser.mjs').Session) => Promise<PairState>} */
export const pairState = (s) => s.evaluate(() => {
  const element = (/** @type {string} */ selector) => {
    const found = document.querySelector(selector);
    if (!found) throw new Error(`no ${selector} on the page`);
    return found;
  };
  const box = (/** @type {string} */ selector) => {
    const r = element(selector).getBoundingClientRect();
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width };
  };
  const rows = [...document.querySelectorAll('#pairReadings tbody tr')]
    .map((tr) => [...(tr instanceof HTMLTableRowElement ? tr.cells : [])].map((c) => c.textContent ?? ''));
  return {
    shown: !document.getElementById('pairView').hidden,
    singleHidden: document.getElementById('chartArea').hidden && document.getElementById('chartRow').hidden,
    title: document.title,
    count: document.getElementById('pairCount').textContent ?? '',
    captions: [...document.querySelectorAll('.pairChart figcaption')].map((c) => c.textContent ?? ''),
    left: box('#pairLeft .pairImage'),
    right: box('#pairRight .pairImage'),
    viewport: document.documentElement.clientWidth,
    shared: [...document.querySelectorAll('.pairChart')].map((f) => f.querySelectorAll('.reading.shared').length),
    sharedLabel: document.querySelector('#pairLeft .reading.shared')?.getAttribute('aria-label') ?? '',
    apartLabel: document.querySelector('#pairLeft .reading:not(.shared)')?.getAttribute('aria-label') ?? '',
    outline: getComputedStyle(element('#pairLeft .reading.shared')).outlineStyle,
    rows,
  };
});

