// The chart's place in the browser's history: a chart on show has an entry
// of its own, named by its date (#29.12.1975) and the person's name after
// it, if any (#29.12.1975/Jana%20Nov%C3%A1kov%C3%A1), so that back (a
// phone's back gesture) returns to date entry instead of leaving the page,
// and a link or a bookmark with a date opens its chart.
import { Texts } from './texts.js';
import { readWholeDate, wholeDateNow } from './engine.js';

// The address names a chart by its date as a paste reads it back; where a
// paste would read another date (an empty year, a year of two digits as
// typed), by its three fields as they stand: #den=19&mesiac=12&rok=.
const Fields = /^den=([0-9]*)&mesiac=([0-9]*)&rok=([0-9]*)$/;

const fieldLengths = () => ['Input1', 'Input2', 'Input3']
  .map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).maxLength);

// The address of the chart of the fields (digits only, as the run takes
// them) and the name ('' for none).
export function hashOf(fields, name = '') {
  const [day, month, year] = fields;
  const whole = `${day}.${month}.${year}`;
  const read = wholeDateNow(whole);
  const date = read && read.day === day && read.month === month && read.year === year
    ? whole : `den=${day}&mesiac=${month}&rok=${year}`;
  return name ? `#${date}/${encodeURIComponent(name)}` : `#${date}`;
}

// Two people side by side: each person's part of the address as one chart's,
// joined by "+" (which a name's part never holds: it is written %2B).
/** @param {{ day: string, month: string, year: string, name?: string }} person */
const partOf = (person) => hashOf([person.day, person.month, person.year], person.name ?? '').slice(1);

/** @returns {Promise<{ fields: string[], name: string }[] | null>} */
async function readPair(hash) {
  const parts = hash.slice(1).split('+');
  if (parts.length !== 2) return null;
  const people = [await readHash(`#${parts[0]}`), await readHash(`#${parts[1]}`)];
  return people.every((p) => p && p !== 'none') ? /** @type {{ fields: string[], name: string }[]} */ (people) : null;
}

// The pair's address while it is on show.
let pairAsked = null;

const personOf = (/** @type {{ fields: string[], name: string }} */ p) =>
  ({ day: p.fields[0], month: p.fields[1], year: p.fields[2], name: p.name });

// The pair is on show: it gets its entry after the first person's chart, so
// that back returns to that chart.
export function pairShown(left, right) {
  const hash = `#${partOf(left)}+${partOf(right)}`;
  if (history.state?.pair) history.replaceState({ pair: { left, right } }, '', hash);
  else history.pushState({ pair: { left, right } }, '', hash);
  pairAsked = hash;
}

// The pair's view left ("Späť"): its entry is left too.
export function pairLeft() {
  pairAsked = null;
  if (history.state?.pair) history.back();
}

// A chart's entry in the history: its fields' text, and the name.
const entryOf = (state) => {
  const date = state?.chart ?? state?.typed ?? null;
  return date === null ? null : { date, name: state.name ?? '' };
};

// What an address asks for: the fields of its date and the name after it
// (a name holds no "/"), null for none (no hash), or 'none' where it holds
// something that is no date.
/** @returns {Promise<{ fields: string[], name: string } | null | 'none'>} */
async function readHash(hash) {
  if (hash === '' || hash === '#') return null;
  let text;
  try {
    text = decodeURIComponent(hash.slice(1));
  } catch {
    return 'none';
  }
  const fields = await readDate(text);
  if (fields) return { fields, name: '' };
  const slash = text.lastIndexOf('/');
  const named = slash > 0 ? await readDate(text.slice(0, slash)) : null;
  return named ? { fields: named, name: text.slice(slash + 1) } : 'none';
}

/** @returns {Promise<string[] | null>} */
async function readDate(text) {
  const fields = Fields.exec(text)?.slice(1, 4);
  if (fields) return fields.every((f, index) => f.length <= fieldLengths()[index]) ? fields : null;
  const date = await readWholeDate(text);
  return date ? [date.day, date.month, date.year] : null;
}

// The short line under the date row that says the address held no date.
function note(text) {
  let line = document.getElementById('addressNote');
  if (!line && text === '') return;
  if (!line) {
    line = document.createElement('p');
    line.id = 'addressNote';
    line.setAttribute('role', 'status');
    document.getElementById('dateRow').after(line);
  }
  line.textContent = text;
}

const shownHash = (hash) => (hash.length > 40 ? `${hash.slice(0, 39)}…` : hash);

// The chart the address asked for last (its fields' text and name, as a
// key), while it opens and while it is on show; null with the fields on show.
let asked = null;
const keyOf = (date, name) => `${date}/${name}`;

// A chart is on show (`date` is its fields joined by dots, as its title
// names it, `name` the name on it or ''): it gets its entry, or takes over
// the one it came from.
export function chartShown(date, name = '') {
  asked = keyOf(date, name);
  note('');
  const hash = hashOf(date.split('.'), name);
  const state = { chart: date, ...(name ? { name } : {}) };
  if (history.state?.chart || history.state?.typed) history.replaceState(state, '', hash);
  else history.pushState(state, '', hash);
}

// Date entry again ("Novy vypocet"): the chart's entry is left.
export function chartLeft() {
  asked = null;
  if (history.state?.chart) history.back();
}

// `openDate(day, month, year, name)` runs a date as if typed and resolves when
// it is done; `showDateEntry` returns to the fields. The address's date, if
// any, is opened now; a date typed into the address later (a new entry
// without a state of ours) is opened as a link's is, with the fields behind
// its chart for back to return to. An address that holds no date says so,
// and leaves the fields.
export function setupAddress({ openDate, showDateEntry, chartOnShow, openPair = null, leavePair = null }) {
  const page = () => location.pathname + location.search;
  const noDate = () => {
    note(Texts.noDateInAddress(shownHash(location.hash)));
    history.replaceState(null, '', page());
    if (chartOnShow()) {
      asked = null;
      showDateEntry();
    }
  };
  // An address of two people opens the first one's chart, then the pair.
  const followPair = async (hash) => {
    const pair = openPair ? await readPair(hash) : null;
    if (!pair) return false;
    history.replaceState(null, '', page());
    await openDate(...pair[0].fields, pair[0].name);
    if (chartOnShow()) await openPair(personOf(pair[0]), personOf(pair[1]));
    return true;
  };
  const followNow = async () => {
    if (history.state?.pair) {
      if (pairAsked !== location.hash && openPair) {
        pairAsked = location.hash;
        await openPair(history.state.pair.left, history.state.pair.right, { fromHistory: true });
      }
      return;
    }
    pairAsked = null;
    leavePair?.();
    if (history.state === null && location.hash.includes('+') && (await followPair(location.hash))) return;
    if (history.state === null) {
      const typed = await readHash(location.hash);
      if (typed === 'none') {
        noDate();
        return;
      }
      if (typed) {
        const text = typed.fields.join('.');
        asked = keyOf(text, typed.name);
        note('');
        // With the fields on show, the entry before this one is theirs already.
        if (chartOnShow()) history.replaceState(null, '', page());
        else history.replaceState({ typed: text, ...(typed.name ? { name: typed.name } : {}) }, '', location.hash);
        await openDate(...typed.fields, typed.name);
        // A date the date check refuses leaves the fields, and no date in the address.
        if (history.state?.typed === text) {
          asked = null;
          history.replaceState(null, '', page());
        }
        return;
      }
    }
    const entry = entryOf(history.state);
    if (entry !== null && keyOf(entry.date, entry.name) !== asked) {
      asked = keyOf(entry.date, entry.name);
      openDate(...entry.date.split('.'), entry.name);
    } else if (entry === null && chartOnShow()) {
      asked = null;
      showDateEntry();
    }
  };
  // A new address's date comes with both events, in an order of the
  // engine's; reading it may wait for the engine, so each event is followed
  // after the one before it.
  let following = Promise.resolve();
  // The engine that could not be had says so in the date row already.
  const follow = () => { following = following.then(followNow).catch(() => {}); };
  addEventListener('popstate', follow);
  addEventListener('hashchange', follow);
  const start = location.hash;
  following = (start.includes('+') ? followPair(start) : Promise.resolve(false)).then((paired) => paired ? null : readHash(start)).then((date) => {
    if (date === 'none') noDate();
    if (!date || date === 'none') return;
    // The page without a date stays behind the chart, for back to return to.
    history.replaceState(null, '', page());
    openDate(...date.fields, date.name);
  }).catch(() => {});
}
