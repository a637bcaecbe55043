// The chart on the page: the module's SVG inside `Image`, its title, and its
// readings as a table that is hidden from sight (not from screen readers)
// until "Zobraziť ako text" shows it.
import { Texts } from './texts.js';
import { readingsList } from './readings_list.js';
import { clearTargets, showTargets } from './working.js';

// The SVG as the chart's picture: it fills its box, stretched the way the
// printed chart is, and speaks through the box's title instead.
export function prepare(svg) {
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  svg.setAttribute('preserveAspectRatio', 'none');
  svg.setAttribute('aria-hidden', 'true');
  svg.setAttribute('focusable', 'false');
  svg.querySelector('title')?.remove();
  return svg;
}

// Every chart brings the same style (its font face). Kept once in the
// page's head, it is not loaded again with each chart.
let chartStyle = null;

function shareStyle(svg) {
  const style = svg.querySelector('style');
  if (!style) return;
  if (!chartStyle) {
    chartStyle = style;
    document.head.append(style);
  } else if (style.textContent === chartStyle.textContent) {
    style.remove();
  }
}

// The empty chart background that the page came with (page.sh puts it in
// `Image`), as the window shows it before its first run. The element is kept
// and put back, never parsed again.
let background = null;

export function takeBackground() {
  background = document.getElementById('Image').firstElementChild;
  if (background) shareStyle(prepare(background));
}

function putChart(svg, title) {
  clearTargets();
  const image = document.getElementById('Image');
  if (image.firstElementChild !== svg) image.replaceChildren(...(svg ? [svg] : []));
  document.getElementById('chartTitle').textContent = title;
}

export function showBackground(title) {
  putChart(background, title);
}

// The module's SVG text into `Image`, parsed as the page's own markup is.
export function showChart(svgText, title) {
  const parser = document.createElement('template');
  parser.innerHTML = svgText;
  const svg = parser.content.querySelector('svg');
  if (svg) shareStyle(prepare(svg));
  putChart(svg, title);
}

function cell(tag, text) {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

function headerCell(text, scope) {
  const th = cell('th', text);
  th.scope = scope;
  return th;
}

// A table of rows of texts; `columns` names the columns (a header row), and
// each row's first cell names its row unless `rowNames` does.
function table(caption, rows, { columns = null, rowNames = null } = {}) {
  const element = document.createElement('table');
  element.append(cell('caption', caption));
  if (columns) {
    const head = element.createTHead().insertRow();
    for (const text of columns) head.append(headerCell(text, 'col'));
  }
  const body = element.createTBody();
  rows.forEach((row, index) => {
    const tr = body.insertRow();
    const cells = rowNames ? [rowNames(index), ...row] : row;
    cells.forEach((text, column) => tr.append(column === 0 ? headerCell(text, 'row') : cell('td', text)));
  });
  return element;
}

// Every reading with its steps, in the order a reader meets them.
function workingList(list) {
  const element = document.createElement('section');
  element.append(cell('h2', Texts.working));
  const items = document.createElement('ul');
  items.className = 'readingsWorking';
  for (const reading of list) {
    const steps = document.createElement('ol');
    steps.className = 'readingSteps';
    steps.append(...reading.steps.map((step) => cell('li', step)));
    const item = document.createElement('li');
    item.append(cell('p', Texts.workingOf(reading.name, reading.text)), steps);
    items.append(item);
  }
  element.append(items);
  return element;
}

// The chart's own size, from its SVG: the places are in its pixels.
function chartSize() {
  const svg = document.querySelector('#Image svg');
  const box = svg instanceof SVGSVGElement ? svg.viewBox.baseVal : null;
  return { width: box?.width || 1, height: box?.height || 1 };
}

// The readings of a run with their working, and the targets over the chart
// where `places` puts them; without a run, a line that says how to get them.
/**
 * @param {import('./numchart.mjs').Readings | null} readings
 * @param {import('./numchart.mjs').Places | null} [places]
 */
export function showReadings(readings, places = null) {
  const place = document.getElementById('readingsTables');
  if (!readings) {
    place.replaceChildren(cell('p', Texts.readingsEmpty));
    return;
  }
  const list = readingsList(readings, places);
  showTargets(list, chartSize());
  // Every reading by its name, as the working's panel and the shell call it.
  const slots = Object.values(readings.slots).map((slot) => [slot.name, slot.text]);
  const [levelColumns, ...levelRows] = readings.levels;
  place.replaceChildren(
    table(Texts.readingsCaption, slots, { columns: [Texts.readingColumn, Texts.valueColumn] }),
    table(Texts.gridCaption, readings.grid, { rowNames: (index) => readings.names.gridRows[index] }),
    table(Texts.levelsCaption, levelRows, { columns: levelColumns }),
    table(Texts.pyramidCaption, readings.pyramid, { rowNames: (index) => readings.names.pyramidRows[index] }),
    workingList(list),
  );
}

// The readings' view open or closed, as its toggle says.
function showReadingsView(open) {
  const toggle = document.getElementById('showText');
  toggle.setAttribute('aria-expanded', String(open));
  toggle.textContent = open ? Texts.hideText : Texts.showAsText;
  document.getElementById('readings').classList.toggle('visually-hidden', !open);
}

// Whether the user has opened or closed the readings' view by hand: their
// choice stands for the charts that follow.
let viewChosen = false;

export function setupReadingsToggle() {
  const toggle = document.getElementById('showText');
  toggle.textContent = Texts.showAsText;
  toggle.addEventListener('click', () => {
    viewChosen = true;
    showReadingsView(toggle.getAttribute('aria-expanded') !== 'true');
  });
}

// Where the chart on show is drawn smaller than its own size (a phone),
// its text is too small to read: the readings' view opens under it.
export function openReadingsWhereNarrow() {
  const svg = document.querySelector('#Image svg');
  if (viewChosen || !(svg instanceof SVGSVGElement)) return;
  if (svg.getBoundingClientRect().width < svg.viewBox.baseVal.width) showReadingsView(true);
}
