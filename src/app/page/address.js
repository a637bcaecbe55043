// The chart's place in the browser's history: a chart on show has an entry
// of its own, named by its date (#29.12.1975), so that back (a phone's back
// gesture) returns to date entry instead of leaving the page, and a link or
// a bookmark with a date opens its chart.

// A date in the address: three numbers of at most their fields' lengths,
// which the fields have from the engine.
function datePattern() {
  const [day, month, year] = ['Input1', 'Input2', 'Input3']
    .map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).maxLength);
  return new RegExp(`^#(\\d{1,${day}})\\.(\\d{1,${month}})\\.(\\d{1,${year}})$`);
}

// A chart is on show: it gets its entry (or takes over the one it came from).
export function chartShown(date) {
  const hash = `#${date}`;
  if (history.state?.chart) history.replaceState({ chart: date }, '', hash);
  else history.pushState({ chart: date }, '', hash);
}

// Date entry again ("Novy vypocet"): the chart's entry is left.
export function chartLeft() {
  if (history.state?.chart) history.back();
}

// `openDate(day, month, year)` runs a date as if typed; `showDateEntry`
// returns to the fields. The address's date, if any, is opened now.
export function setupAddress({ openDate, showDateEntry, chartOnShow }) {
  const DatePattern = datePattern();
  addEventListener('popstate', () => {
    const match = DatePattern.exec(`#${history.state?.chart ?? ''}`);
    if (match) openDate(match[1], match[2], match[3]);
    else if (chartOnShow()) showDateEntry();
  });
  const match = DatePattern.exec(location.hash);
  if (!match) return;
  // The page without a date stays behind the chart, for back to return to.
  history.replaceState(null, '', location.pathname + location.search);
  openDate(match[1], match[2], match[3]);
}
