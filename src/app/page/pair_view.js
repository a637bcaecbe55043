// Two people side by side: each chart as that person's own, the readings
// they share outlined on both (an outline beside the colour, so that it
// reads in black and white), the count, the readings of both in a table
// with the shared ones first, and the working of every number on either
// chart a click or a key away. Printing puts the pair on one landscape page.
import { Texts } from './texts.js';
import { chartMoment, comparePeople, pairChart } from './engine.js';
import { readingsList } from './readings_list.js';
import { showBox } from './message_box.js';
import { prepare } from './chart_view.js';
import { download } from './output.js';
import { pairLeft, pairShown } from './address.js';

const byId = (id) => document.getElementById(id);
const percent = (value, whole) => `${(100 * value) / whole}%`;

/** @typedef {{ day: string, month: string, year: string, name?: string }} Person */

// The views of a single chart, hidden while the pair is on show.
const SingleViews = ['chartArea', 'dateRow', 'chartRow', 'readingsPart', 'shareNote', 'clientsPart'];

/** @type {{ left: Person, right: Person, svg: string, now: string } | null} */
let shown = null;
/** @type {(() => void) | null} */
let leftPair = null;
// The single chart's title, given back when the pair is left.
let singleTitle = '';

export const pairOnShow = () => shown !== null;

// The title of a person's chart: the name as typed, then the date.
export function personTitle(/** @type {Person} */ person) {
  const date = `${person.day}.${person.month}.${person.year}`;
  const name = (person.name ?? '').trim();
  return name === '' ? date : `${name}, ${date}`;
}

// Whether a reading of `readings` (by its id in readingsList) is shared.
/** @param {import('./numchart.mjs').PairReadings} readings @param {string} id */
function isShared(readings, id) {
  const cell = /^(grid|levels|pyramid)-(\d+)-(\d+)$/.exec(id);
  if (!cell) return readings.slots[/** @type {import('./numchart.mjs').SlotKey} */ (id)]?.shared === true;
  const table = { grid: readings.gridShared, levels: readings.levelsShared, pyramid: readings.pyramidShared }[cell[1]];
  return table?.[Number(cell[2])]?.[Number(cell[3])] === true;
}

// The SVG text as the chart's picture, as the single chart's is.
function picture(svgText) {
  const parser = document.createElement('template');
  parser.innerHTML = svgText;
  const svg = parser.content.querySelector('svg');
  return svg ? prepare(svg) : null;
}

function workingPanel(panel, reading, shared) {
  const heading = document.createElement('h2');
  heading.textContent = `${Texts.workingOf(reading.name, reading.text)} (${shared ? Texts.pairShared : Texts.pairApart})`;
  const steps = document.createElement('ol');
  steps.append(...reading.steps.map((/** @type {string} */ step) => {
    const item = document.createElement('li');
    item.textContent = step;
    return item;
  }));
  panel.replaceChildren(heading, steps);
  panel.hidden = false;
}

// One person's chart: the picture, a target over every reading (the shared
// ones outlined), and the panel of the reading opened.
/**
 * @param {HTMLElement} figure
 * @param {string} title
 * @param {string} svg
 * @param {import('./numchart.mjs').PairReadings} readings
 * @param {import('./numchart.mjs').Places} places
 */
function fillChart(figure, title, svg, readings, places) {
  figure.querySelector('figcaption').textContent = title;
  const image = figure.querySelector('.pairImage');
  image.setAttribute('aria-label', title);
  const drawn = picture(svg);
  image.replaceChildren(...(drawn ? [drawn] : []));
  // The places are in the chart's own pixels, its SVG's units.
  const box = drawn instanceof SVGSVGElement ? drawn.viewBox.baseVal : null;
  const size = { width: box?.width || 1, height: box?.height || 1 };
  const panel = /** @type {HTMLElement} */ (figure.querySelector('.pairWorking'));
  panel.hidden = true;
  const list = readingsList(readings, places).filter((reading) => reading.place);
  const targets = list.map((reading) => {
    const shared = isShared(readings, reading.id);
    const button = document.createElement('button');
    button.type = 'button';
    button.className = shared ? 'reading shared' : 'reading';
    button.dataset.reading = reading.id;
    button.setAttribute('aria-label', `${Texts.workingOf(reading.name, reading.text)}, ${shared ? Texts.pairShared : Texts.pairApart}`);
    const [x, y, width, height] = /** @type {number[]} */ (reading.place);
    Object.assign(button.style, {
      left: percent(x - 2, size.width), top: percent(y - 2, size.height),
      width: percent(width + 4, size.width), height: percent(height + 4, size.height),
    });
    button.addEventListener('click', () => workingPanel(panel, reading, shared));
    return button;
  });
  figure.querySelector('.pairTargets').replaceChildren(...targets);
}

// The readings of both as a table, the shared ones first, as the engine lists them.
function fillTable(text, leftTitle, rightTitle) {
  const [, ...lines] = text.trimEnd().split('\n');
  const table = document.createElement('table');
  const caption = document.createElement('caption');
  caption.textContent = Texts.pairReadingsCaption;
  table.append(caption);
  const head = table.createTHead().insertRow();
  for (const column of [Texts.readingColumn, leftTitle, rightTitle, Texts.pairColumn]) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = column;
    head.append(th);
  }
  const body = table.createTBody();
  for (const line of lines) {
    const [state, name, left, right] = line.split('\t');
    const row = body.insertRow();
    row.className = state === Texts.pairShared ? 'shared' : '';
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = name;
    row.append(th);
    for (const value of [left, right, state]) row.insertCell().textContent = value;
  }
  byId('pairReadings').replaceChildren(table);
}

function showViews(pair) {
  for (const id of SingleViews) {
    const element = byId(id);
    if (!element) continue;
    if (pair) {
      element.dataset.pairHidden = String(element.hidden);
      element.hidden = true;
    } else if (element.dataset.pairHidden !== undefined) {
      element.hidden = element.dataset.pairHidden === 'true';
      delete element.dataset.pairHidden;
    }
  }
  byId('pairView').hidden = !pair;
  byId('Form1').classList.toggle('pairing', pair);
}

// The pair of `left` and `right`, drawn for `now`; false when a date or a
// name is refused (its boxes said why, naming the person).
/**
 * @param {Person} left @param {Person} right
 * @param {{ fromHistory?: boolean }} [options] fromHistory: the pair's entry is there already
 */
export async function showPair(left, right, { fromHistory = false } = {}) {
  const now = chartMoment();
  const result = comparePeople(left, right, now);
  const people = [left, right];
  for (let i = 0; i < 2; ++i) {
    for (const message of result.messages[i]) await showBox(Texts.pairPersonMessage(i, message), Texts.errorCaption);
  }
  if (result.status !== 0 || !result.pair || !result.svg || !result.text) return false;
  const titles = people.map(personTitle);
  const pair = result.pair;
  ['pairLeft', 'pairRight'].forEach((id, i) => {
    const chart = pairChart(people[i], now);
    fillChart(byId(id), titles[i], chart.svg, pair.people[i], chart.places);
  });
  byId('pairTitle').textContent = Texts.pairTitle(titles[0], titles[1]);
  byId('pairCount').textContent = result.text.split('\n')[0];
  fillTable(result.text, titles[0], titles[1]);
  if (!shown) singleTitle = document.title;
  shown = { left, right, svg: result.svg, now };
  showViews(true);
  document.title = Texts.pairPageTitle(titles[0], titles[1]);
  if (!fromHistory) pairShown(left, right);
  byId('pairBack').focus();
  return true;
}

// Back to the single chart the pair was asked from.
export function leavePair() {
  if (!shown) return;
  shown = null;
  showViews(false);
  document.title = singleTitle;
  leftPair?.();
}

// "Späť": the pair left, and its entry in the history with it.
function backClick() {
  leavePair();
  pairLeft();
}

const stem = (person) => `${person.day}-${person.month}-${person.year}`;

// The pair's SVG, with its face, as numchart-render --compare writes it.
export function savePair() {
  if (!shown) return;
  download(new Blob([shown.svg], { type: 'image/svg+xml' }), `numchart-${stem(shown.left)}-${stem(shown.right)}.svg`);
}

/** @param {{ onLeave?: () => void }} options */
export function setupPairView({ onLeave } = {}) {
  leftPair = onLeave ?? null;
  // The second person's chart is made as the first's.
  const right = /** @type {HTMLElement} */ (byId('pairLeft').cloneNode(true));
  right.id = 'pairRight';
  byId('pairLeft').after(right);
  byId('pairBack').addEventListener('click', backClick);
  byId('pairPrint').addEventListener('click', () => window.print());
  byId('pairSave').addEventListener('click', savePair);
}
