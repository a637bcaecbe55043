// The working behind the chart's numbers: a target over each reading on the
// chart (the SVG stays as the engine drew it) and the panel that shows the
// steps of the one opened, beside the chart or, on a narrow screen, below
// it. The targets are one stop for Tab, moved through with the arrow keys;
// a click or tap takes the reading nearest to it, so that no two targets
// overlap and a small one takes what lies around it; Escape closes.
import { Texts } from './texts.js';

const byId = (id) => document.getElementById(id);

// How far from a reading a click or tap still takes it, in CSS pixels:
// more than half of the 24 that a finger needs (WCAG 2.5.8), around a
// reading of a single digit on a phone.
const Reach = 16;

/** @type {import('./readings_list.js').Reading[]} */
let list = [];
/** @type {HTMLButtonElement[]} */
let targets = [];
let openIndex = -1;

const percent = (value, whole) => `${(100 * value) / whole}%`;

function target(reading, index, size) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'reading';
  button.tabIndex = index === 0 ? 0 : -1;
  button.dataset.reading = reading.id;
  button.setAttribute('aria-label', Texts.workingOf(reading.name, reading.text));
  button.setAttribute('aria-controls', 'working');
  button.setAttribute('aria-expanded', 'false');
  const [x, y, width, height] = reading.place;
  Object.assign(button.style, {
    left: percent(x, size.width), top: percent(y, size.height),
    width: percent(width, size.width), height: percent(height, size.height),
  });
  return button;
}

// The readings of the chart on show, with their places on a chart of
// `size`.
/** @param {import('./readings_list.js').Reading[]} readings @param {{ width: number, height: number } | null} size */
export function showTargets(readings, size) {
  closeWorking(false);
  list = readings.filter((reading) => reading.place);
  targets = list.map((reading, index) => target(reading, index, size));
  const layer = byId('readingTargets');
  layer.replaceChildren(...targets);
  layer.hidden = targets.length === 0;
}

// A new chart, or none: the last one's targets and panel go at once.
export const clearTargets = () => showTargets([], null);

function fillPanel(reading) {
  byId('workingName').textContent = Texts.workingOf(reading.name, reading.text);
  byId('workingSteps').replaceChildren(...reading.steps.map((step) => {
    const item = document.createElement('li');
    item.textContent = step;
    return item;
  }));
  // Said once by a screen reader, whatever has the focus.
  byId('workingSaid').textContent = [Texts.workingOf(reading.name, reading.text), ...reading.steps].join('. ');
}

function openWorking(index, { focus = false } = {}) {
  if (index < 0 || index >= targets.length) return;
  if (openIndex >= 0) {
    targets[openIndex].setAttribute('aria-expanded', 'false');
    targets[openIndex].removeAttribute('aria-describedby');
  }
  openIndex = index;
  const button = targets[index];
  button.setAttribute('aria-expanded', 'true');
  button.setAttribute('aria-describedby', 'workingSteps');
  moveStop(index);
  fillPanel(list[index]);
  const panel = byId('working');
  const opening = panel.hidden;
  panel.hidden = false;
  byId('Form1').classList.add('explaining');
  if (focus) button.focus({ preventScroll: true });
  // Opened or changed, the panel comes into view: below a phone's screen,
  // a tap on the chart would change it out of sight.
  if (opening || !inView(panel)) panel.scrollIntoView({ block: 'nearest' });
}

/** @param {HTMLElement} element */
function inView(element) {
  const r = element.getBoundingClientRect();
  return r.top >= 0 && r.bottom <= innerHeight;
}

// Closed: the panel goes and the reading it showed keeps or gets the focus
// when the focus was in the panel (`refocus`).
export function closeWorking(refocus = true) {
  const panel = byId('working');
  const wasOpen = openIndex;
  const focusInPanel = panel.contains(document.activeElement);
  if (openIndex >= 0 && targets[openIndex]) {
    targets[openIndex].setAttribute('aria-expanded', 'false');
    targets[openIndex].removeAttribute('aria-describedby');
  }
  openIndex = -1;
  panel.hidden = true;
  byId('workingSaid').textContent = '';
  byId('Form1').classList.remove('explaining');
  if (refocus && focusInPanel && targets[wasOpen]) targets[wasOpen].focus({ preventScroll: true });
}

// One Tab stop for all the targets: the one last moved to.
function moveStop(index) {
  targets.forEach((button, i) => { button.tabIndex = i === index ? 0 : -1; });
}

function moveTo(index) {
  const next = Math.max(0, Math.min(targets.length - 1, index));
  moveStop(next);
  targets[next].focus();
  // With the panel open, it follows the focus.
  if (openIndex >= 0) openWorking(next);
}

// The reading nearest to a point, within reach; -1 for none.
function nearest(x, y) {
  let best = -1;
  let bestDistance = Reach;
  targets.forEach((button, index) => {
    const r = button.getBoundingClientRect();
    const dx = Math.max(r.left - x, 0, x - r.right);
    const dy = Math.max(r.top - y, 0, y - r.bottom);
    const distance = Math.hypot(dx, dy);
    if (distance <= bestDistance) {
      best = index;
      bestDistance = distance;
    }
  });
  return best;
}

const Moves = {
  ArrowDown: (i) => i + 1, ArrowRight: (i) => i + 1, ArrowUp: (i) => i - 1, ArrowLeft: (i) => i - 1,
  Home: () => 0, End: () => targets.length - 1,
};

export function setupWorking() {
  const layer = byId('readingTargets');
  layer.setAttribute('aria-label', Texts.readingsOnChart);
  byId('workingPrevious').textContent = Texts.previousReading;
  byId('workingNext').textContent = Texts.nextReading;
  byId('workingClose').textContent = Texts.closeWorking;
  byId('workingCaption').textContent = Texts.working;

  layer.addEventListener('click', (event) => {
    // A key's click (detail 0) has no point: its target is the reading, and
    // on the open one it closes the panel again. A click or tap opens the
    // reading nearest to it, and a second one (a double tap) keeps it open.
    if (event.detail === 0) {
      const index = targets.indexOf(/** @type {any} */ (event.target));
      if (index === openIndex && index >= 0) closeWorking();
      else openWorking(index, { focus: true });
      return;
    }
    const chosen = nearest(event.clientX, event.clientY);
    if (chosen >= 0) openWorking(chosen, { focus: true });
  });
  // Turned, a phone lays the page out anew: the open panel stays in view.
  addEventListener('resize', () => {
    const panel = byId('working');
    if (openIndex >= 0 && !inView(panel)) panel.scrollIntoView({ block: 'nearest' });
  });
  layer.addEventListener('keydown', (event) => {
    const index = targets.indexOf(/** @type {any} */ (event.target));
    if (index < 0 || !(event.key in Moves)) return;
    event.preventDefault();
    moveTo(Moves[event.key](index));
  });
  byId('workingPrevious').addEventListener('click', () => openWorking(Math.max(openIndex - 1, 0)));
  byId('workingNext').addEventListener('click', () => openWorking(Math.min(openIndex + 1, targets.length - 1)));
  byId('workingClose').addEventListener('click', () => closeWorking());
  byId('chartArea').addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || openIndex < 0) return;
    event.preventDefault();
    const back = targets[openIndex];
    closeWorking();
    back.focus({ preventScroll: true });
  });
}
