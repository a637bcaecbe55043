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

// The date the address asked for last, while its chart opens and while it
// is on show; null with the fields on show.
let asked = null;

// A chart is on show: it gets its entry (or takes over the one it came from).
export function chartShown(date) {
  asked = date;
  const hash = `#${date}`;
  if (history.state?.chart || history.state?.typed) history.replaceState({ chart: date }, '', hash);
  else history.pushState({ chart: date }, '', hash);
}

// Date entry again ("Novy vypocet"): the chart's entry is left.
export function chartLeft() {
  asked = null;
  if (history.state?.chart) history.back();
}

const dateOf = (hash) => {
  const match = datePattern().exec(hash);
  return match ? { text: `${match[1]}.${match[2]}.${match[3]}`, fields: match.slice(1, 4) } : null;
};

// `openDate(day, month, year)` runs a date as if typed and resolves when
// it is done; `showDateEntry` returns to the fields. The address's date, if
// any, is opened now; a date typed into the address later (a new entry
// without a state of ours) is opened as a link's is, with the fields behind
// its chart for back to return to.
export function setupAddress({ openDate, showDateEntry, chartOnShow }) {
  const page = () => location.pathname + location.search;
  const follow = async () => {
    const typed = history.state === null ? dateOf(location.hash) : null;
    if (typed) {
      asked = typed.text;
      // With the fields on show, the entry before this one is theirs already.
      if (chartOnShow()) history.replaceState(null, '', page());
      else history.replaceState({ typed: typed.text }, '', location.hash);
      await openDate(...typed.fields);
      // A date the date check refuses leaves the fields, and no date in the address.
      if (history.state?.typed === typed.text) {
        asked = null;
        history.replaceState(null, '', page());
      }
      return;
    }
    const date = dateOf(`#${history.state?.chart ?? history.state?.typed ?? ''}`);
    if (date && date.text !== asked) {
      asked = date.text;
      openDate(...date.fields);
    } else if (!date && chartOnShow()) {
      asked = null;
      showDateEntry();
    }
  };
  // A new address's date comes with both events, in an order of the engine's.
  addEventListener('popstate', follow);
  addEventListener('hashchange', follow);
  const date = dateOf(location.hash);
  if (!date) return;
  // The page without a date stays behind the chart, for back to return to.
  history.replaceState(null, '', page());
  openDate(...date.fields);
}
