// The chart engine: the WebAssembly module, loaded once, and the clock the
// page reads. A `now` parameter in the page's address ("?now=2024-06-01
// 12:00:00") fixes that clock, for the fields' defaults and the time of day
// on the chart alike, so that tests can compare the page with the command
// line's picture of the same moment.

let fixedNow = new URLSearchParams(location.search).get('now');

let engine = null;
let loading = null;

// Charts drawn and thrown away once the engine is there, one each time the
// page is idle. The browser compiles the engine's code, its faster tiers
// and the locale's time format only as they are used, and the user's first
// chart should not wait for that: 6 charts, parsed as the page parses
// them, take the first chart from about 27 ms to about 24 (bench/).
const WarmUpCharts = 6;

function warmUp() {
  const idle = window.requestIdleCallback ?? ((work) => setTimeout(work, 0));
  let left = WarmUpCharts;
  const drawOne = () => {
    const { svg } = engine.render({ day: String(left), month: String(left), year: String(1990 + left) });
    document.createElement('template').innerHTML = svg;
    left -= 1;
    if (left > 0) idle(drawOne);
  };
  idle(drawOne);
}

// The engine, loaded once, after the fields are ready: the page opens
// without waiting for its code to be compiled.
export function loadEngine() {
  loading ??= import('./numchart.mjs').then(({ default: createNumchart }) => createNumchart()).then((loaded) => {
    engine = loaded;
    warmUp();
    return engine;
  });
  return loading;
}

// A `now` the engine refuses is dropped once the engine is there, rather
// than failing every run; returns it, or null when there is none to drop.
export function dropBadNow() {
  if (!fixedNow) return null;
  try {
    engine.render({ day: '1', month: '1', year: '2000', now: fixedNow });
    return null;
  } catch {
    const bad = fixedNow;
    fixedNow = null;
    return bad;
  }
}

// Today's day and month, as the window fills its fields on opening.
export function today() {
  const match = fixedNow && /^(\d{4})-(\d{2})-(\d{2})/.exec(fixedNow);
  if (match) return { day: Number(match[3]), month: Number(match[2]) };
  const date = new Date();
  return { day: date.getDate(), month: date.getMonth() + 1 };
}

// One calculation run on the digits of the three fields.
export function renderChart(day, month, year) {
  const request = { day, month, year };
  if (fixedNow) request.now = fixedNow;
  return engine.render(request);
}
