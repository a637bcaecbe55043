// The chart's place in the browser's history: a chart on show has an entry
// of its own, named by its date (#29.12.1975), so that back (a phone's back
// gesture) returns to date entry instead of leaving the page, and a link or
// a bookmark with a date opens its chart.
const DatePattern = /^#(\d{1,2})\.(\d{1,2})\.(\d{1,4})$/;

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
