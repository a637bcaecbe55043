// The chart engine: the WebAssembly module, loaded once, and the clock the
// page reads. A `now` parameter in the page's address ("?now=2024-06-01
// 12:00:00") fixes that clock, for the fields' defaults and the time of day
// on the chart alike, so that tests can compare the page with the command
// line's picture of the same moment.

let fixedNow = new URLSearchParams(location.search).get('now');

/** @type {import('./numchart.mjs').Numchart | null} */
let engine = null;
/** @type {Promise<import('./numchart.mjs').Numchart> | null} */
let loading = null;

// Charts drawn and thrown away once the engine is there, while the page is
// idle. The browser compiles the engine's code, its faster tiers and the
// locale's time format only as they are used, and the user's first chart
// should not wait for that: 6 charts, parsed as the page parses them, take
// the first chart from about 27 ms to about 24 (bench/). Each is a step of
// its own, so that input never waits for more than one; the first use of
// each part of the engine (the time format, the SVG, the run, the readings)
// is a step of its own too, as compiling it makes the first chart several
// times as long as the next (a long task on a slow phone).
const WarmUpCharts = 6;

function warmUp() {
  const idle = window.requestIdleCallback ?? ((work) => setTimeout(work, 0));
  // The moment is read as each step runs: by then a bad clock in the
  // address has been dropped (dropBadNow), and the page's own clock is used.
  const date = () => ({ day: '7', month: '7', year: '1997', now: chartMoment() });
  /** @type {Array<() => unknown>} */
  const steps = [
    () => engine.timeOfDay(new Date()),
    () => engine.background({ fontFace: false }),
    () => engine.render({ ...date(), parts: [] }),
    () => engine.render({ ...date(), parts: ['readings', 'places'] }).readings,
  ];
  for (let left = WarmUpCharts; left > 0; left -= 1) {
    let svg = '';
    steps.push(() => { ({ svg } = renderChart(String(left), String(left), String(1990 + left), '', chartMoment())); });
    steps.push(() => { document.createElement('template').innerHTML = svg; });
  }
  // Done, or given up: the benchmark waits for this, as a user typing a date would.
  const finish = () => { document.documentElement.dataset.warm = ''; };
  const next = () => {
    try {
      steps.shift()();
    } catch (error) {
      // A warm-up chart is nobody's chart: its failure is only told, and
      // the user's own run reports its own.
      console.warn(`numchart: warming up the engine failed: ${error?.message ?? error}`);
      finish();
      return;
    }
    if (steps.length > 0) idle(next);
    else finish();
  };
  idle(next);
}

// Where the engine's code is: in the one-file page a data block inside it,
// on the site a file beside the page. Either way it is compiled while it
// streams in, off the main thread.
function wasmSource() {
  const inside = document.getElementById('numchart-wasm');
  return inside ? `data:application/wasm;base64,${inside.textContent.trim()}` : new URL('numchart.wasm', location.href).href;
}

// The engine, loaded once, after the fields are ready: the page opens
// without waiting for its code to be compiled.
export function loadEngine() {
  // The site's page keeps its engine in files beside it, which a browser
  // does not import from disk: it says so at once (numchart.html is the page
  // for opening from disk).
  if (!document.getElementById('numchart-wasm') && location.protocol === 'file:') {
    loading ??= Promise.reject(new Error('the engine is not imported from disk'));
  }
  loading ??= import('./numchart.mjs')
    .then(({ default: createNumchart }) => createNumchart({ wasm: wasmSource() }))
    .then((loaded) => {
      engine = loaded;
      warmUp();
      return engine;
    });
  return loading;
}

// A `now` the engine refuses is dropped once the engine is there, rather
// than failing every run; returns it, or null when there is none to drop.
// The engine refuses a `now` with a RangeError (the fields here are valid);
// a check that fails otherwise says nothing of the clock, which is kept,
// and the user's own runs report their own failures.
export function dropBadNow() {
  if (!fixedNow) return null;
  try {
    engine.render({ day: '1', month: '1', year: engine.form.defaultYear, now: fixedNow, parts: [] });
    return null;
  } catch (error) {
    if (!(error instanceof RangeError)) {
      console.warn(`numchart: checking the clock in the address failed: ${error instanceof Error ? error.message : error}`);
      return null;
    }
    const bad = fixedNow;
    fixedNow = null;
    return bad;
  }
}

// Whether the address fixes the clock: its day and month are then the
// engine's to read, and the fields wait for the engine.
export function clockFixed() {
  return fixedNow !== null;
}

// Today's day and month, as the window fills its fields on opening.
export function today() {
  if (fixedNow && engine) {
    const { day, month } = engine.readNow(fixedNow);
    return { day, month };
  }
  const date = new Date();
  return { day: date.getDate(), month: date.getMonth() + 1 };
}

const pad = (value, width) => String(value).padStart(width, '0');

// What the page shares with the window (captions, the saved chart's name,
// the JPEG quality), from the engine, once it is loaded.
export function formFacts() {
  return engine.form;
}

// The moment a chart is drawn for, as the engine takes it: kept with the
// chart, so that a save draws the same chart again.
export function chartMoment() {
  if (fixedNow) return fixedNow;
  const d = new Date();
  return `${pad(d.getFullYear(), 4)}-${pad(d.getMonth() + 1, 2)}-${pad(d.getDate(), 2)} ` +
    `${pad(d.getHours(), 2)}:${pad(d.getMinutes(), 2)}:${pad(d.getSeconds(), 2)}`;
}

// One calculation run on the digits of the three fields and the name as
// typed ('' for none), for the screen: the SVG without the face the page
// keeps once. The readings come with their working, which the chart does
// not wait for: chartReadings.
export function renderChart(day, month, year, name, now) {
  /** @type {import('./numchart.mjs').RenderOptions} */
  const request = { day, month, year, name, now, parts: ['svg'], fontFace: false };
  return engine.render(request);
}

// The readings of the same chart with their working, and where each lies on
// the chart, asked for once the chart is painted.
export function chartReadings(day, month, year, name, now) {
  const { readings, places } = engine.render({ day, month, year, name, now, parts: ['readings', 'places'] });
  return { readings, places };
}

// The same chart as a file: the SVG with its face inside, made when a save
// asks for it.
export function chartFile(day, month, year, name, now) {
  return engine.render({ day, month, year, name, now, parts: ['svg'] }).svg;
}

// Two people side by side, drawn for `now` (compare() of the module).
/** @param {import('./numchart.mjs').PairPerson} left @param {import('./numchart.mjs').PairPerson} right @param {string} now */
export function comparePeople(left, right, now) {
  return engine.compare({ left, right, now });
}

// One person's chart of a pair, for the screen: its SVG without the face,
// and where its readings lie.
/** @param {import('./numchart.mjs').PairPerson} person @param {string} now */
export function pairChart(person, now) {
  const { svg, places } = engine.render({ ...person, now, parts: ['svg', 'places'], fontFace: false });
  return { svg: svg ?? '', places: /** @type {import('./numchart.mjs').Places} */ (places) };
}

// A date written whole (pasted, dropped, in the address), read by the
// engine's rule, the window's: the fields as they stand after a paste, or
// null where it is none. Undefined while the engine is not there yet.
export function wholeDateNow(text) {
  return engine ? engine.wholeDate(text, chartMoment()) : undefined;
}

// The same once the engine is there.
export async function readWholeDate(text) {
  await loadEngine();
  return engine.wholeDate(text, chartMoment());
}

// A person on one line ("Jana Nováková 29.12.1975", either way round, or a
// date alone), read by the engine's rule: the name and the date fields, or
// null where it is none. Undefined while the engine is not there yet.
export function personLineNow(text) {
  return engine ? engine.personLine(text, chartMoment()) : undefined;
}

// The same once the engine is there.
export async function readPersonLine(text) {
  await loadEngine();
  return engine.personLine(text, chartMoment());
}
