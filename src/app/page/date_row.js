// The window's date row and its two states: the name field ("Meno:",
// optional), the three date fields with their keys and exit handlers,
// "Prepocitaj", and the chart row that replaces them ("Tlac", "Novy
// vypocet", "Uloz").
import { Texts } from './texts.js';
import { chartFile, chartMoment, chartReadings, formFacts, loadEngine, personLineNow, readPersonLine, renderChart, today } from './engine.js';
import { boxOpen, showBox } from './message_box.js';
import { openReadingsWhereNarrow, showBackground, showChart, showReadings } from './chart_view.js';
import { chartLeft, chartShown } from './address.js';
import { focusWhole, selectOnFocus } from './select_on_focus.js';
import { chartRowShown, guardFocusedOnChart } from './fresh_keys.js';

const byId = (id) => document.getElementById(id);
const field = (id) => /** @type {HTMLInputElement} */ (byId(id));
const fields = () => [field('Input1'), field('Input2'), field('Input3')];
const nameField = () => field('Meno');

// The name as the page's texts show it: as typed, without the blanks
// around it or doubled inside it; '' for none.
export const shownName = (typed) => typed.trim().replace(/\s+/g, ' ');

let switchingRows = false;
let lastRun = null;

// The exit handlers' normalisation: "" gives "0", an integer (signed, with
// blanks around it, as the window's conversion takes it) its decimal text;
// anything else gives null (the window's conversion error).
function normaliseFieldText(text) {
  if (text === '') return '0';
  if (!/^[+-]?[0-9]+$/.test(text.trim())) return null;
  return String(Number.parseInt(text.trim(), 10));
}

function fieldExit(field) {
  const normal = normaliseFieldText(field.value);
  if (normal === null) {
    showBox(Texts.notAnInteger(field.value), Texts.errorCaption);
    return;
  }
  if (normal !== field.value) field.value = normal;
}

function showRow(chart) {
  const dateRow = byId('dateRow');
  const chartRow = byId('chartRow');
  const left = fields().find((field) => field === document.activeElement);
  // Hiding the focused field leaves it; its exit handler waits until the
  // new row stands alone, so that its box never shows both rows at once.
  switchingRows = true;
  (chart ? chartRow : dateRow).hidden = false;
  (chart ? dateRow : chartRow).hidden = true;
  if (chart) byId('Novy').focus({ preventScroll: true });
  else focusWhole(field('Input1'));
  switchingRows = false;
  if (left) fieldExit(left);
}

export function showDateEntry() {
  showRow(false);
  document.title = Texts.pageTitle;
}

function showChartState() {
  showRow(true);
  chartRowShown();
}

// The state of a freshly opened page: today's day and month, the year
// the window opens with too (the engine's, written into the year field's
// default by the build), the empty chart background, the focus in the day field.
export function formCreate() {
  const { day, month } = today();
  field('Input1').value = String(day);
  field('Input2').value = String(month);
  field('Input3').value = field('Input3').defaultValue;
  lastRun = null;
  showBackground(Texts.emptyChartTitle);
  showReadings(null);
  showDateEntry();
}

// A date the date check refused, or a name: what was typed stays for
// mending, the wrong field's text selected (the day before the month, the
// order Enter goes on in); no chart stands for it, only the empty background.
function entryRefused(wrong) {
  lastRun = null;
  showBackground(Texts.emptyChartTitle);
  showReadings(null);
  showDateEntry();
  focusWhole(wrong);
}

// The date and the SVG of the chart on show, for saving it.
export function lastChart() {
  return lastRun;
}

let running = false;

export async function spustClick() {
  if (boxOpen() || running) return;
  running = true;
  try {
    await run();
  } finally {
    running = false;
  }
}

async function run() {
  // Like the window's run, the page takes the digits of a field: a pasted
  // text may hold others. The name goes as typed: the engine folds it.
  const [day, month, year] = fields().map((field) => field.value.replace(/[^0-9]/g, ''));
  const name = nameField().value;
  try {
    await loadEngine();
  } catch {
    await showBox(Texts.engineFailed, Texts.errorCaption);
    return;
  }
  const now = chartMoment();
  let result;
  try {
    result = renderChart(day, month, year, name, now);
  } catch {
    // As after the window's failed run: the box, and date entry as it was.
    await showBox(Texts.runFailed, Texts.errorCaption);
    return;
  }
  for (const message of result.messages) await showBox(message, formFacts().dateCheckCaption);
  if (result.nameRefused) {
    entryRefused(nameField());
    return;
  }
  if (result.status !== 0) {
    entryRefused(field(result.refused.includes('day') ? 'Input1' : 'Input2'));
    return;
  }
  const date = `${day}.${month}.${year}`;
  const person = shownName(name);
  showChart(result.svg, Texts.chartTitle(date, person));
  // The file's SVG, with its face, is made only when a save asks for it, and
  // so is the name as the chart writes it (ASCII, for the file's name).
  let nameOnChart = null;
  lastRun = {
    day, month, year, name: person,
    get svg() { return chartFile(day, month, year, name, now); },
    get nameOnChart() {
      if (nameOnChart !== null) return nameOnChart;
      /** @type {Record<string, { text: string } | undefined>} */
      const slots = person ? chartReadings(day, month, year, name, now).readings.slots : {};
      nameOnChart = slots.name?.text ?? '';
      return nameOnChart;
    },
  };
  byId('shareWithoutName').hidden = !person;
  showChartState();
  document.title = Texts.chartPageTitle(date, person);
  chartShown(date, person);
  openReadingsWhereNarrow();
  // The readings' tables, their working and the targets over the chart
  // follow once the chart is painted, when the page is idle: a key pressed
  // meanwhile comes first.
  const shown = lastRun;
  const idle = window.requestIdleCallback ?? ((work) => setTimeout(work, 0));
  requestAnimationFrame(() => setTimeout(() => idle(() => {
    if (lastRun !== shown) return;
    try {
      const { readings, places } = chartReadings(day, month, year, name, now);
      showReadings(readings, places);
    } catch (error) {
      // The chart stands; only its readings' tables and working are missing.
      console.warn(`numchart: the readings could not be made: ${error?.message ?? error}`);
    }
  }, { timeout: 1000 })));
}

const isDigits = (text) => /^[0-9]*$/.test(text);

// What people type between the parts of a date.
const isSeparator = (text) => /^[./\- ]$/.test(text);

// Digits only, whatever the way in, except a paste: the window's context
// menu pastes any text, which its exit handler then refuses. A separator
// typed into the day or the month moves on to the next field, its text
// selected, so that a whole date typed into the day fills all three.
function keepDigits(field, next) {
  field.addEventListener('beforeinput', (event) => {
    if (event.inputType === 'insertFromPaste' || !event.cancelable) return;
    const text = event.data ?? event.dataTransfer?.getData('text/plain');
    if (text === null || text === undefined || isDigits(text)) return;
    event.preventDefault();
    if (next && event.inputType === 'insertText' && isSeparator(text)) {
      focusWhole(next);
      return;
    }
    // Of a text that comes whole (an input method's commit), its digits; a
    // drop with anything else is refused whole.
    const digits = text.replace(/[^0-9]/g, '');
    if (digits === '' || event.inputType === 'insertFromDrop') return;
    const { selectionStart: start, selectionEnd: end } = field;
    const room = field.maxLength - (field.value.length - (end - start));
    field.setRangeText(digits.slice(0, Math.max(room, 0)), start, end, 'end');
  });
  // A full field gets no input event in WebKit: the key moves on itself.
  field.addEventListener('keydown', (event) => {
    if (!next || event.isComposing || event.ctrlKey || event.altKey || event.metaKey || !isSeparator(event.key)) return;
    event.preventDefault();
    focusWhole(next);
  });
  // What an input method composes cannot be refused beforehand: what it
  // brought that is no digit goes once it is done.
  let before = null;
  field.addEventListener('compositionstart', () => {
    before = { value: field.value, start: field.selectionStart, end: field.selectionEnd };
  });
  field.addEventListener('compositionend', () => {
    if (!before) return;
    const { value, start, end } = before;
    before = null;
    const typed = field.value.slice(start, field.value.length - (value.length - end));
    if (isDigits(typed)) return;
    const kept = typed.replace(/[^0-9]/g, '');
    field.value = (value.slice(0, start) + kept + value.slice(end)).slice(0, field.maxLength);
    const caret = Math.min(start + kept.length, field.value.length);
    field.setSelectionRange(caret, caret);
  });
}

// A whole date pasted or dropped into any field fills all three as the
// engine reads it (the window's rule: the day and the month as leaving them
// would show them, the year as written, two digits of it as the latest such
// year); a whole line with a name before or after the date ("Jana Nováková
// 29.12.1975") fills the name too. The year takes the focus, ready for
// Enter. Any other text comes in as before. A paste before the engine is
// there waits for it, and then comes in as it would have.
function takePersonLine(input) {
  const fill = ({ name, day, month, year }) => {
    [day, month, year].forEach((text, index) => { fields()[index].value = text; });
    if (name !== '') nameField().value = name;
    focusWhole(field('Input3'));
  };
  const asBefore = (text, start, end, dropped) => {
    if (input === nameField()) {
      input.setRangeText(text, start, end, 'end');
      return;
    }
    if (dropped && !isDigits(text)) return;
    const room = input.maxLength - (input.value.length - (end - start));
    input.setRangeText(text.slice(0, Math.max(room, 0)), start, end, 'end');
  };
  const take = (event, data) => {
    const text = data?.getData('text/plain') ?? '';
    const person = personLineNow(text);
    if (person === null) return;
    event.preventDefault();
    if (person) {
      fill(person);
      return;
    }
    const { selectionStart: start, selectionEnd: end } = input;
    readPersonLine(text).catch(() => null)
      .then((later) => (later ? fill(later) : asBefore(text, start, end, event.type === 'drop')));
  };
  input.addEventListener('paste', (event) => take(event, event.clipboardData));
  input.addEventListener('drop', (event) => take(event, event.dataTransfer));
}

// The name field: its text selected on focus as the date fields' is, Enter
// on to the day.
function setupNameField() {
  const name = nameField();
  selectOnFocus(name);
  takePersonLine(name);
  name.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    event.preventDefault();
    field('Input1').focus();
  });
}

function setupField(field, next) {
  keepDigits(field, next);
  selectOnFocus(field);
  takePersonLine(field);
  field.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    event.preventDefault();
    if (next) next.focus();
    else spustClick();
  });
  field.addEventListener('blur', () => {
    // Leaving the page (another window, another tab) is no exit from the field.
    if (!document.hasFocus() || boxOpen()) return;
    if (!switchingRows) fieldExit(field);
  });
}

export function setupDateRow() {
  const [day, month, year] = fields();
  day.labels[0].textContent = Texts.dayLabel;
  month.labels[0].textContent = Texts.monthLabel;
  year.labels[0].textContent = Texts.yearLabel;
  setupField(day, month);
  setupField(month, year);
  setupField(year, null);
  setupNameField();
  byId('share').textContent = Texts.share;
  byId('shareWithoutName').textContent = Texts.shareWithoutName;
  byId('Spust').addEventListener('click', spustClick);
  guardFocusedOnChart(byId('Novy'));
  byId('Novy').addEventListener('click', () => {
    showDateEntry();
    chartLeft();
  });
}

export const chartOnShow = () => !byId('chartRow').hidden;

// A date from outside (the page's address), with the name it names ('' for
// none), run as if typed and Enter; resolves when the run is done.
export function openDate(day, month, year, name = '') {
  fields().forEach((field, index) => { field.value = [day, month, year][index]; });
  nameField().value = name;
  showDateEntry();
  return spustClick();
}
