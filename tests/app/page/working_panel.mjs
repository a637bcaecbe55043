// What the working panel's tests share: the command line's readings of
// 29.12.1975 to compare with, the reading targets over the chart and the
// panel as a reader sees it.
import { execFileSync } from 'node:child_process';
import { Now, chartOf, renderBin } from './browser.mjs';

/** @typedef {import('./browser.mjs').Session} Session */
/** @typedef {import('../../../src/app/web/numchart.d.mts').Readings} Readings */
/** @typedef {import('../../../src/app/web/numchart.d.mts').SlotKey} SlotKey */
/** @typedef {{ name: string, steps: string[] }} ShownPanel */

// What numchart-render says of a date at the tests' moment, steps included.
/** @type {(...date: string[]) => Readings} */
export const readingsOf = (...date) => JSON.parse(execFileSync(renderBin, [...date, '--readings', '-', '-o', '/dev/null', '--now', Now],
  { env: { ...process.env, LC_ALL: 'sk_SK.UTF-8', LANG: 'sk_SK.UTF-8' }, encoding: 'utf8' }));
export const cliReadings = readingsOf('29', '12', '1975');

// Readings of each kind: the target, the panel's heading, the steps.
/** @type {[string, string, string[]][]} */
export const Readings = [
  ['karmicSum', 'Karmicky sucet: 9(36)', cliReadings.slots.karmicSum.steps],
  ['grid-1-3', `${cliReadings.names.grid[1][3]}: 999`, cliReadings.gridSteps[1][3]],
  ['grid-4-0', `${cliReadings.names.grid[4][0]}: 45`, cliReadings.gridSteps[4][0]],
  ['levels-2-1', `${cliReadings.names.levels[2][1]}: 2,9,`, cliReadings.levelsSteps[2][1]],
  ['pyramid-3-1', `${cliReadings.names.pyramid[3][1]}: 2(29)`, cliReadings.pyramidSteps[3][1]],
];

/** @param {string} id */
export const target = (id) => `#readingTargets [data-reading="${id}"]`;

// The text a reading shows on the chart, by its target's id ('karmicSum',
// 'grid-1-3'), from the command line's readings.
/** @param {Readings} readings @param {string} id @returns {string} */
export function shownText(readings, id) {
  const cell = /^(grid|levels|pyramid)-(\d+)-(\d+)$/.exec(id);
  if (!cell) return readings.slots[/** @type {SlotKey} */ (id)].text;
  const table = readings[/** @type {'grid' | 'levels' | 'pyramid'} */ (cell[1])];
  return table[Number(cell[2])][Number(cell[3])];
}

// The chart's drawn texts, in the order drawn, and the reading targets, each
// with its box on the screen.
/** @typedef {{ text: string, box: import('./browser.mjs').Box }} Drawn */
/** @type {(s: Session) => Promise<{ drawn: Drawn[], targets: { id: string, box: import('./browser.mjs').Box }[] }>} */
export const drawnAndTargets = (s) => s.evaluate(() => {
  const box = (/** @type {Element} */ element) => {
    const r = element.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  };
  return {
    drawn: [...document.querySelectorAll('#Image svg text')].map((text) => ({ text: text.textContent ?? '', box: box(text) })),
    targets: [...document.querySelectorAll('#readingTargets .reading')]
      .map((button) => ({ id: button instanceof HTMLElement ? button.dataset.reading ?? '' : '', box: box(button) })),
  };
});

// The panel as a reader sees it: hidden, or its heading and steps.
/** @type {(s: Session) => Promise<ShownPanel | null>} */
export const panel = (s) => s.evaluate(() => {
  const element = document.getElementById('working');
  if (element.hidden || element.getBoundingClientRect().height === 0) return null;
  return {
    name: document.getElementById('workingName').textContent ?? '',
    steps: [...document.querySelectorAll('#workingSteps li')].map((li) => li.textContent ?? ''),
  };
});

/** @type {(s: Session) => Promise<string>} */
export const readingFocused = (s) => s.evaluate(() => {
  const focused = document.activeElement;
  return (focused instanceof HTMLElement ? focused.dataset.reading : undefined) ?? focused?.id ?? '';
});

/** @param {Session} s */
export async function chartWithTargets(s) {
  await chartOf(s, '29', '12', '1975');
  await s.waitForSelector(target('karmicSum'));
}

// Counts every closing of the panel from now on (window.panelClosings).
/** @param {import('./browser.mjs').Session} s */
export const countClosings = (s) => s.evaluate(() => {
  window.panelClosings = 0;
  new MutationObserver(() => {
    if (document.getElementById('working').hidden) window.panelClosings = (window.panelClosings ?? 0) + 1;
  }).observe(document.getElementById('working'), { attributes: true, attributeFilter: ['hidden'] });
});
