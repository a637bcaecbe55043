// The chart engine: the WebAssembly module, loaded once, and the clock the
// page reads. A `now` parameter in the page's address ("?now=2024-06-01
// 12:00:00") fixes that clock, for the fields' defaults and the time of day
// on the chart alike, so that tests can compare the page with the command
// line's picture of the same moment.

const fixedNow = new URLSearchParams(location.search).get('now');

let engine = null;
let loading = null;

// The engine, loaded once, after the fields are ready: the page opens
// without waiting for its code to be compiled. Once it is there, one chart
// is drawn and thrown away while the page is idle: the browser compiles the
// engine's code and the locale's time format on first use, and the user's
// first chart should not wait for that.
export function loadEngine() {
  loading ??= import('./numchart.mjs').then(({ default: createNumchart }) => createNumchart()).then((loaded) => {
    engine = loaded;
    const idle = window.requestIdleCallback ?? ((work) => setTimeout(work, 0));
    idle(() => engine.render({ day: '1', month: '1', year: '2000' }));
    return engine;
  });
  return loading;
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
