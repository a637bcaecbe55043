// The list of clients kept on this device: saving the person on show,
// the list with their dates and their number, the search (the engine's, as
// the window's: "stur" finds "Štúr", "29.12" the people born then), sorting
// by name in Slovak order or by last opened, opening a chart with one tap,
// editing, deleting with a way back, moving the list out and in as CSV or
// JSON, and forgetting everyone. Nothing of it leaves the device.
import { Texts } from './texts.js';
import { loadEngine } from './engine.js';
import { chartOnShow, lastChart, openDate } from './date_row.js';
import { askForClient, askToForget, setupClientForm } from './client_form.js';
import { askToKeep, forgetClients, listClients, putClient, putClients, removeClient, storageRefused } from './client_store.js';

const byId = (id) => document.getElementById(id);
const input = (id) => /** @type {HTMLInputElement} */ (byId(id));

// Rows drawn at most: a search narrows a long list within a frame.
const MostRows = 100;
// How long "Vrátiť" stays after a delete.
const UndoMilliseconds = 8000;

/** @typedef {import('./client_store.js').KeptClient} KeptClient */
/** @type {Map<string, KeptClient>} */
const kept = new Map();
/** @type {string[]} the keys in the order the engine's search index holds them */
let indexed = [];
let indexStale = true;
let refusalTold = false;
const collator = new Intl.Collator('sk');

/** @type {import('./numchart.mjs').Numchart | null} */
let engine = null;

const dateOf = (c) => `${c.day}. ${c.month}. ${c.year}`;
const fieldsOf = ({ name, day, month, year, note }) => ({ name, day, month, year, note });

function say(text, undo = null) {
  const note = byId('clientNote');
  note.replaceChildren(text);
  if (undo) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'clientUndo';
    button.textContent = Texts.undoDelete;
    button.addEventListener('click', () => {
      clearTimeout(undoTimer);
      undo();
    });
    note.append(' ', button);
    clearTimeout(undoTimer);
    undoTimer = setTimeout(() => { if (note.contains(button)) button.remove(); }, UndoMilliseconds);
  }
}
/** @type {ReturnType<typeof setTimeout> | undefined} */
let undoTimer;

function tellRefusalOnce() {
  if (!storageRefused() || refusalTold) return;
  refusalTold = true;
  byId('clientStorage').textContent = Texts.storageRefused;
}

// The clients the search box finds, in the order chosen, sorted once per
// change. The engine's search index holds them in that order; it is made
// when the page is idle after the list opens, or at the first key.
let sortedOrder = '';
/** @type {string[]} */
let sorted = [];
function sortedKeys() {
  const order = /** @type {HTMLSelectElement} */ (byId('clientSort')).value;
  if (indexStale || order !== sortedOrder) {
    const byName = (a, b) => collator.compare(kept.get(a).name, kept.get(b).name);
    sorted = [...kept.keys()].sort(order === 'opened' ? (a, b) => kept.get(b).opened - kept.get(a).opened || byName(a, b) : byName);
    sortedOrder = order;
    indexStale = false;
    indexed = [];
  }
  return sorted;
}

function searchIndex() {
  const keys = sortedKeys();
  if (indexed !== keys) {
    engine.clients.index(keys.map((key) => fieldsOf(kept.get(key))));
    indexed = keys;
  }
}

function shownKeys() {
  const query = input('clientSearch').value;
  if (query.trim() === '') return sortedKeys();
  searchIndex();
  return engine.clients.search(query).map((i) => indexed[i]);
}

function button(className, text, label, onClick) {
  const made = document.createElement('button');
  made.type = 'button';
  made.className = className;
  made.textContent = text;
  if (label) made.setAttribute('aria-label', label);
  made.addEventListener('click', onClick);
  return made;
}

// A row says whom it opens; its edit and delete buttons say whose they are.
function rowOf(key) {
  const client = kept.get(key);
  const row = document.createElement('li');
  row.dataset.key = key;
  row.append(
    button('clientOpen', Texts.openClient(client.name, dateOf(client)), '', () => openClient(key)), ' ',
    button('clientEdit', Texts.editClient, Texts.editClientOf(client.name), () => editClient(key)), ' ',
    button('clientDelete', Texts.deleteClient, Texts.deleteClientOf(client.name), () => deleteClient(key)),
  );
  return row;
}

function drawList() {
  if (!engine) return;
  const keys = shownKeys();
  const searching = input('clientSearch').value.trim() !== '';
  byId('clientList').replaceChildren(...keys.slice(0, MostRows).map(rowOf));
  const count = Texts.clientCount(kept.size);
  byId('clientCount').textContent = searching ? `${count}. ${Texts.clientsFound(keys.length, kept.size)}` : count;
  let empty = '';
  if (kept.size === 0) empty = Texts.clientsEmpty;
  else if (keys.length === 0) empty = Texts.clientsNoneFound;
  else if (keys.length > MostRows) empty = Texts.clientsShownOnly(MostRows, keys.length);
  byId('clientListNote').textContent = empty;
  /** @type {HTMLButtonElement} */ (byId('clientSave')).disabled = !chartOnShow();
}

async function reload() {
  kept.clear();
  for (const [key, client] of await listClients()) kept.set(key, client);
  indexStale = true;
  tellRefusalOnce();
  drawList();
}

// The browser's store failed after it had worked (full, or taken away).
function storeFailed() {
  byId('clientStorage').textContent = Texts.storageFailed;
}

function keep(key, client) {
  kept.set(key, client);
  indexStale = true;
  return putClient(key, client).then(tellRefusalOnce);
}

async function openClient(key) {
  const client = kept.get(key);
  await keep(key, { ...client, opened: Date.now() });
  drawList();
  await openDate(client.day, client.month, client.year);
  byId('chart').scrollIntoView({ block: 'nearest' });
}

// Keeps a checked client under its key, unless it would become another
// client already kept; returns why not, or ''.
function submitClient(previousKey, typed, saidDone) {
  const checked = engine.clients.check(typed);
  if (!checked.client) return checked.refusal;
  if (previousKey !== null && checked.key !== previousKey && kept.has(checked.key)) return Texts.clientTaken;
  const before = previousKey !== null ? kept.get(previousKey) : kept.get(checked.key);
  const wasEmpty = kept.size === 0;
  const record = { ...checked.client, opened: before?.opened ?? 0, saved: Date.now() };
  // Shown at once, kept in the browser's store meanwhile.
  if (previousKey !== null && previousKey !== checked.key) {
    kept.delete(previousKey);
    removeClient(previousKey).catch(storeFailed);
  }
  // Asked while the user's tap still counts.
  if (wasEmpty) askToKeep();
  keep(checked.key, record).catch(storeFailed);
  say(saidDone(checked.client.name));
  drawList();
  return '';
}

async function saveClient() {
  const chart = lastChart();
  if (!chart || !chartOnShow()) return;
  engine = await loadEngine();
  const { day, month, year } = chart;
  const name = typeof chart.name === 'string' ? chart.name : '';
  await askForClient(false, { name, day, month, year, note: '' }, (typed) => submitClient(null, typed, Texts.clientSaved));
}

async function editClient(key) {
  await askForClient(true, fieldsOf(kept.get(key)), (typed) => submitClient(key, typed, Texts.clientUpdated));
}

async function deleteClient(key) {
  const client = kept.get(key);
  kept.delete(key);
  indexStale = true;
  await removeClient(key);
  drawList();
  say(Texts.clientDeleted(client.name), async () => {
    await keep(key, client);
    say('');
    drawList();
  });
  input('clientSearch').focus();
}

// A file offered for download, made here: nothing is sent anywhere.
function download(text, fileName, type) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = Object.assign(document.createElement('a'), { href: url, download: fileName });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

function exportClients(format) {
  const list = [...kept.values()].sort((a, b) => a.saved - b.saved).map(fieldsOf);
  const text = engine.clients.write(list, format);
  download(text, `klienti.${format}`, format === 'csv' ? 'text/csv;charset=utf-8' : 'application/json');
}

async function importClients(file) {
  const format = /\.json$/i.test(file.name) ? 'json' : 'csv';
  const read = engine.clients.read(await file.text(), format);
  if (read.fileRefusal) {
    say(Texts.notAClientFile(file.name, read.fileRefusal));
    return;
  }
  /** @type {Array<[string, KeptClient]>} */
  const pairs = [];
  let added = 0;
  for (const client of read.clients) {
    const { key } = engine.clients.check(client);
    const before = kept.get(key);
    if (!before) added += 1;
    const merged = before ? engine.clients.merge(fieldsOf(before), client) : client;
    const record = { ...merged, opened: before?.opened ?? 0, saved: before?.saved ?? Date.now() };
    kept.set(key, record);
    pairs.push([key, record]);
  }
  indexStale = true;
  await putClients(pairs);
  if (added > 0) askToKeep();
  tellRefusalOnce();
  const lines = [Texts.imported(added, read.clients.length - added, read.refused.length),
    ...read.refused.map(({ line, reason }) => Texts.refusedRow(line, reason))];
  say(lines.join('\n'));
  drawList();
}

async function forgetAll() {
  if (!(await askToForget())) return;
  kept.clear();
  indexStale = true;
  await forgetClients();
  say(Texts.forgotten);
  drawList();
}

export function setupClientList() {
  setupClientForm();
  byId('clientsHeading').textContent = Texts.clients;
  byId('clientSave').textContent = Texts.saveClient;
  input('clientSearch').labels[0].textContent = Texts.searchClients;
  /** @type {HTMLSelectElement} */ (byId('clientSort')).labels[0].textContent = Texts.sortClients;
  byId('clientSortName').textContent = Texts.sortByName;
  byId('clientSortOpened').textContent = Texts.sortByOpened;
  byId('clientList').setAttribute('aria-label', Texts.clientList);
  byId('clientExportCsv').textContent = Texts.exportCsv;
  byId('clientExportJson').textContent = Texts.exportJson;
  input('clientImport').labels[0].textContent = Texts.importClients;
  byId('clientForget').textContent = Texts.forgetAll;
  byId('clientSave').addEventListener('click', saveClient);
  input('clientSearch').addEventListener('input', drawList);
  byId('clientSort').addEventListener('change', drawList);
  byId('clientExportCsv').addEventListener('click', () => exportClients('csv'));
  byId('clientExportJson').addEventListener('click', () => exportClients('json'));
  input('clientImport').addEventListener('change', () => {
    const [file] = input('clientImport').files;
    if (file) importClients(file).finally(() => { input('clientImport').value = ''; });
  });
  byId('clientForget').addEventListener('click', forgetAll);
  // "Uložiť klienta" follows the chart on show.
  new MutationObserver(drawList).observe(byId('chartRow'), { attributes: true, attributeFilter: ['hidden'] });
  loadEngine().then(async (loaded) => {
    engine = loaded;
    // The list's opening, from the store to the rows drawn, for the benchmark.
    performance.mark('numchart-clients-asked');
    await reload();
    performance.measure('numchart-clients-opened', 'numchart-clients-asked');
    (window.requestIdleCallback ?? ((work) => setTimeout(work, 0)))(() => {
      searchIndex();
      document.documentElement.dataset.clientsIndexed = '';
    });
    document.documentElement.dataset.clientsReady = '';
  }, () => {});
}
