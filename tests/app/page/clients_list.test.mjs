// The list of clients kept in the page, in the browser's own IndexedDB (a
// fresh profile each time), driven by keys as a user drives it: the person
// on show saved, the same person again updated, the list in Slovak order
// and by last opened, the search without diacritics and by date, a tap that
// opens a chart, an edit, a delete and its "Vrátiť", the list kept over a
// reload, export and import as CSV and JSON, and everyone forgotten after a
// question. No request leaves the page with a client in it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { chartOf, chartText, focusedId, renderBin, session, tempDir } from './browser.mjs';

/** @param {import('./browser.mjs').Session} s */
const rows = (s) => s.evaluate(() => [...document.querySelectorAll('#clientList .clientOpen')].map((b) => b.textContent));
/** @param {import('./browser.mjs').Session} s */
const count = (s) => s.evaluate(() => document.getElementById('clientCount').textContent);
/** @param {import('./browser.mjs').Session} s */
const note = (s) => s.evaluate(() => document.getElementById('clientNote').textContent);

// The client files the page offers for download, kept as text as they are
// made (the one-file page makes a blob of its engine too). The browser's own
// download, whose dialog a test cannot answer, is left out.
function keepDownloads() {
  /** @type {string[]} */
  const made = [];
  window.madeFiles = made;
  const follow = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function click() {
    if (!this.download) follow.call(this);
  };
  const make = URL.createObjectURL.bind(URL);
  URL.createObjectURL = (blob) => {
    if (blob instanceof Blob && /csv|json/.test(blob.type)) blob.text().then((text) => made.push(text));
    return make(blob);
  };
}

// The dialog of "Uložiť klienta", opened by keys from "Novy vypocet": the
// name typed, the date as the chart has it, a note typed, saved with Enter.
/** @param {import('./browser.mjs').Session} s @param {string} name @param {string} noteText */
async function saveShown(s, name, noteText) {
  await s.focus('#clientSave');
  await s.press('Enter');
  await s.waitFor(() => document.getElementById('clientFormDialog').open);
  assert.equal(await focusedId(s), 'clientName');
  await s.type(name);
  for (let i = 0; i < 4; i += 1) await s.press('Tab');
  assert.equal(await focusedId(s), 'clientNoteText');
  if (noteText) await s.type(noteText);
  await s.press('Tab');
  assert.equal(await focusedId(s), 'clientFormSave');
  await s.press('Enter');
  await s.waitFor(() => !document.getElementById('clientFormDialog').open);
  assert.match(await note(s), /^Klient .* je (uložený|upravený)\.$/);
}

/** @param {import('./browser.mjs').Session} s @param {string} text */
async function typeSearch(s, text) {
  await s.focus('#clientSearch');
  await s.press('Control+a');
  if (text) await s.type(text);
  else await s.press('Backspace');
}

// "Novy vypocet" by its key, once the chart has stood long enough to take one.
/** @param {import('./browser.mjs').Session} s */
async function newCalculation(s) {
  await s.waitForSelector('html[data-chart-settled]');
  await s.focus('#Novy');
  await s.press('Enter');
}

// Every address the page asked for so far: none may carry a client.
/** @param {import('./browser.mjs').Session} s @param {string[]} texts */
async function expectNoClientSent(s, texts) {
  const asked = await s.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name).join('\n'));
  const sent = decodeURIComponent(asked).toLowerCase();
  for (const text of texts) assert.ok(!sent.includes(text.toLowerCase()), `a request carried ${text}`);
}

const People = [
  ['29', '12', '1975', 'Čierna Zuzana', 'prvá návšteva'],
  ['5', '3', '1980', 'Chalupa Peter', '=1+1'],
  ['1', '2', '1990', 'Hruška Ján', ''],
];
const Sorted = ['Čierna Zuzana, 29. 12. 1975', 'Hruška Ján, 1. 2. 1990', 'Chalupa Peter, 5. 3. 1980'];

test('clients saved, found, sorted, opened, edited, deleted and brought back, kept over a reload', async () => {
  const s = await session('http', { init: keepDownloads });
  try {
    await s.waitForSelector('html[data-clients-ready]');
    assert.equal(await count(s), '0 klientov');
    for (const [day, month, year, name, text] of People) {
      if ((await focusedId(s)) !== 'Input1') await newCalculation(s);
      await chartOf(s, day, month, year);
      await saveShown(s, name, text);
    }
    // Slovak order: Č after C, Ch after H.
    assert.deepEqual(await rows(s), Sorted);
    assert.equal(await count(s), '3 klienti');
    // The same person again, written otherwise: updated, not doubled.
    await newCalculation(s);
    await chartOf(s, '29', '12', '1975');
    await saveShown(s, 'CIERNA ZUZANA', 'druhá');
    assert.deepEqual(await rows(s), ['CIERNA ZUZANA, 29. 12. 1975', ...Sorted.slice(1)]);
    assert.equal(await count(s), '3 klienti');

    /** @type {[string, string[]][]} */
    const searches = [
      ['cierna', ['CIERNA ZUZANA, 29. 12. 1975']],
      ['HRUS', ['Hruška Ján, 1. 2. 1990']],
      ['ján', ['Hruška Ján, 1. 2. 1990']],
      ['1980', ['Chalupa Peter, 5. 3. 1980']],
      ['29.12', ['CIERNA ZUZANA, 29. 12. 1975']],
      ['nikto', []],
    ];
    for (const [query, found] of searches) {
      await typeSearch(s, query);
      assert.deepEqual(await rows(s), found, query);
    }
    await typeSearch(s, '');

    // One tap on a row opens its chart; the list then sorts by last opened.
    await s.click('#clientList li:nth-child(2) .clientOpen');
    await s.waitFor(() => document.title === 'numchart – 1.2.1990');
    assert.match(await chartText(s), /1\.2\.1990/);
    await s.focus('#clientSort');
    await s.press('ArrowDown');
    await s.waitFor(() => document.querySelector('#clientList .clientOpen')?.textContent.startsWith('Hruška'));

    // Edited by keys: the name typed over.
    await s.focus('#clientList li:first-child .clientEdit');
    await s.press('Enter');
    await s.waitFor(() => document.getElementById('clientFormDialog').open);
    await s.press('Control+a');
    await s.type('Hrušková Jana');
    await s.press('Enter');
    await s.waitFor(() => document.querySelector('#clientList .clientOpen')?.textContent === 'Hrušková Jana, 1. 2. 1990');

    // Deleted, and brought back.
    await s.focus('#clientList li:first-child .clientDelete');
    await s.press('Enter');
    await s.waitFor(() => document.querySelectorAll('#clientList li').length === 2);
    assert.equal(await note(s), 'Klient Hrušková Jana je vymazaný. Vrátiť');
    await s.click('#clientUndo');
    await s.waitFor(() => document.querySelectorAll('#clientList li').length === 3);

    await expectNoClientSent(s, ['Hruš', 'Hrus', 'Cierna', 'Čierna', 'Chalupa', '1990', 'návšteva']);
    await s.reload();
    await s.waitForSelector('html[data-clients-ready]');
    assert.equal(await count(s), '3 klienti');
    assert.deepEqual((await rows(s)).sort(), ['CIERNA ZUZANA, 29. 12. 1975', 'Chalupa Peter, 5. 3. 1980', 'Hrušková Jana, 1. 2. 1990']);
  } finally {
    await s.done();
  }
});

// numchart-render's list in a data folder of its own (the window's list).
/** @param {string} data @param {string[]} args */
function shell(data, args, input = '') {
  return execFileSync(renderBin, args, { env: { ...process.env, XDG_DATA_HOME: data }, input, encoding: 'utf8' });
}

// A file picked in the page's file dialog, as the browser hands it over.
/** @param {string} text @param {string} name */
function pickFile(text, name) {
  const input = /** @type {HTMLInputElement} */ (document.getElementById('clientImport'));
  const files = new DataTransfer();
  files.items.add(new File([text], name));
  input.files = files.files;
  input.dispatchEvent(new Event('change'));
}

test('a round trip: a list from the shell and the window, as CSV into the page, out again and back ends equal', async () => {
  const work = tempDir('clients');
  const s = await session('file', { init: keepDownloads });
  try {
    const first = path.join(work, 'first');
    shell(first, ['--clients-import', '-'], 'meno,den,mesiac,rok,poznamka\r\nĽudovít Štúr,29,10,1815,"básnik, ""buditeľ"""\r\n' +
      "Jana Nováková,5,3,0980,'=1+1\r\nchalupa Peter,7,7,2007,\"dva\r\nriadky\"\r\n");
    const exported = shell(first, ['--clients-export', '-']);
    await s.waitForSelector('html[data-clients-ready]');
    await s.evaluate(pickFile, exported, 'klienti.csv');
    await s.waitFor(() => document.querySelectorAll('#clientList li').length === 3);
    await s.focus('#clientExportCsv');
    await s.press('Enter');
    await s.waitFor(() => window.madeFiles?.length === 1);
    const fromPage = (await s.evaluate(() => window.madeFiles))[0];
    assert.equal(fromPage, exported);
    const second = path.join(work, 'second');
    shell(second, ['--clients-import', '-'], fromPage);
    assert.equal(shell(second, ['--clients-export', '-']), exported);
    assert.equal(shell(second, ['--clients-list']), shell(first, ['--clients-list']));
  } finally {
    await s.done();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test('the list exported and imported as CSV and JSON, and forgotten after a question', async () => {
  const s = await session('file', { init: keepDownloads });
  try {
    await s.waitForSelector('html[data-clients-ready]');
    await chartOf(s, '29', '12', '1975');
    await saveShown(s, 'Ľudovít Štúr', '=HYPERLINK("x")');
    for (const id of ['clientExportCsv', 'clientExportJson']) {
      await s.focus(`#${id}`);
      await s.press('Enter');
    }
    await s.waitFor(() => window.madeFiles?.length === 2);
    const [csv, json] = await s.evaluate(() => window.madeFiles);
    assert.equal(csv, 'meno,den,mesiac,rok,poznamka\r\nĽudovít Štúr,29,12,1975,"\'=HYPERLINK(""x"")"\r\n');
    assert.deepEqual(JSON.parse(json), [{ meno: 'Ľudovít Štúr', den: '29', mesiac: '12', rok: '1975', poznamka: '=HYPERLINK("x")' }]);

    // A file picked in the file dialog: good rows imported, the bad ones named.
    const picked = (/** @type {string} */ text, /** @type {string} */ name) => {
      const input = document.getElementById('clientImport');
      const files = new DataTransfer();
      files.items.add(new File([text], name));
      input.files = files.files;
      input.dispatchEvent(new Event('change'));
    };
    await s.evaluate(picked, 'meno,den,mesiac,rok,poznamka\r\nľudovít štúr,29,12,1975,\r\nEva Malá,31,2,2000,\r\nJana Nováková,5,3,1980,\r\n', 'klienti.csv');
    await s.waitFor(() => (document.getElementById('clientNote').textContent ?? '').startsWith('Import'));
    assert.equal(await note(s), 'Import: nových 1, už v zozname 1, odmietnutých riadkov 1.\n3. riadok: ten mesiac nemá toľko dní');
    assert.deepEqual(await rows(s), ['Jana Nováková, 5. 3. 1980', 'ľudovít štúr, 29. 12. 1975']);
    await s.evaluate(picked, '[{"meno":"Eva Malá","den":"1","mesiac":"1","rok":"2000","poznamka":""}]', 'klienti.json');
    await s.waitFor(() => document.querySelectorAll('#clientList li').length === 3);
    await s.evaluate(picked, 'meno;datum\r\n', 'zoznam.csv');
    await s.waitFor(() => (document.getElementById('clientNote').textContent ?? '').startsWith('zoznam.csv: Súbor nie je zoznam klientov'));
    assert.equal(await count(s), '3 klienti');

    // "Zabudnúť všetkých" asks first; "Zrušiť" has the focus.
    await s.focus('#clientForget');
    await s.press('Enter');
    await s.waitFor(() => document.getElementById('clientAsk').open);
    assert.equal(await focusedId(s), 'clientAskNo');
    await s.press('Enter');
    await s.waitFor(() => !document.getElementById('clientAsk').open);
    assert.equal(await count(s), '3 klienti');
    await s.focus('#clientForget');
    await s.press('Enter');
    await s.waitFor(() => document.getElementById('clientAsk').open);
    await s.press('Shift+Tab');
    assert.equal(await focusedId(s), 'clientAskYes');
    await s.press('Enter');
    await s.waitFor(() => document.getElementById('clientCount').textContent === '0 klientov');
    await s.reload();
    await s.waitForSelector('html[data-clients-ready]');
    assert.equal(await count(s), '0 klientov');
    await expectNoClientSent(s, ['Štúr', 'Stur', 'Nováková', 'HYPERLINK']);
  } finally {
    await s.done();
  }
});

// A browser that keeps nothing for the page (a private window, a blocked
// site): IndexedDB refuses to open.
function noStorage() {
  IDBFactory.prototype.open = function open() {
    throw new DOMException('refused', 'SecurityError');
  };
}

test('where the browser keeps nothing, the page says so once and the list still works', async () => {
  const s = await session('file', { init: [keepDownloads, noStorage] });
  try {
    await s.waitForSelector('html[data-clients-ready]');
    const told = () => s.evaluate(() => document.getElementById('clientStorage').textContent);
    assert.equal(await told(), 'Prehliadač nedovolil zoznam klientov uložiť; platí len do zatvorenia stránky.');
    await s.evaluate(() => { document.getElementById('clientStorage').textContent = ''; });
    await chartOf(s, '29', '12', '1975');
    await saveShown(s, 'Ľudovít Štúr', '');
    assert.deepEqual(await rows(s), ['Ľudovít Štúr, 29. 12. 1975']);
    await typeSearch(s, 'stur');
    assert.deepEqual(await rows(s), ['Ľudovít Štúr, 29. 12. 1975']);
    assert.equal(await told(), '', 'said a second time');
  } finally {
    await s.done();
  }
});
