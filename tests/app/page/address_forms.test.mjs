// Whatever the page's address holds is read by the same rule as a paste:
// every form of a whole date opens its chart, at load and typed into the
// address while the page is open; an address that holds no date says so in
// a line of its own and opens nothing. The address of every chart reopens
// that chart, an empty year or a year of two digits as typed included.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chartOf, fieldValues, rowShown, session } from './browser.mjs';

// The hash, the chart it opens (its fields joined by dots), or null for no date.
/** @type {Array<[string, string | null]>} */
const FORMS = [
  ['#1975-12-29', '29.12.1975'],
  ['#29/12/1975', '29.12.1975'],
  ['#29.%2012.%201975', '29.12.1975'],
  ['#29-12-1975', '29.12.1975'],
  ['#05.03.1980', '5.3.1980'],
  ['#5.3.80', '5.3.1980'],
  ['#12345678901234567890', null],
  ['#29.12', null],
  ['#narodeniny', null],
  ['#29.12.1975%', null],  // no percent-encoding
];

/** @param {import('./browser.mjs').Session} s */
const state = (s) => s.evaluate(() => ({
  row: document.getElementById('chartRow').hidden ? 'date' : 'chart',
  chart: document.getElementById('chartTitle').textContent.replace('Numerologická mapa pre dátum ', ''),
  note: document.getElementById('addressNote')?.textContent ?? '',
  hash: location.hash,
}));
/** @param {import('./browser.mjs').Session} s @param {string} date */
const shows = (s, date) => s.waitFor((/** @type {string} */ d) => !document.getElementById('chartRow').hidden &&
  document.getElementById('chartTitle').textContent === `Numerologická mapa pre dátum ${d}`, date);
/** @param {import('./browser.mjs').Session} s */
const noted = (s) => s.waitFor(() => (document.getElementById('addressNote')?.textContent ?? '') !== '');
const noDateNote = (/** @type {string} */ hash) => `Adresa „${hash}“ neobsahuje dátum.`;

test('every form of a date in the address opens its chart; one without a date says so', async () => {
  const s = await session('file');
  try {
    const page = s.address.replace(/#.*/, '');
    for (const [hash, date] of FORMS) {
      // Typed into the address over a chart on show.
      await chartOf(s, '17', '8', '1964');
      await shows(s, '17.8.1964');
      await s.open(`${page}${hash}`);
      if (date) {
        await shows(s, date);
        assert.deepEqual(await state(s), { row: 'chart', chart: date, note: '', hash: `#${date}` }, hash);
      } else {
        await noted(s);
        assert.deepEqual(await state(s), { row: 'date', chart: '17.8.1964', note: noDateNote(hash), hash: '' }, hash);
        assert.deepEqual(await fieldValues(s), ['17', '8', '1964'], `${hash}: the fields as they were`);
      }
      if (date) await s.click('#Novy');
    }
  } finally {
    await s.done();
  }

  for (const [hash, date] of [FORMS[0], FORMS[2], FORMS[6]]) {
    // At load.
    const opened = await session('file', { hash });
    try {
      if (date) {
        await shows(opened, date);
        assert.deepEqual(await state(opened), { row: 'chart', chart: date, note: '', hash: `#${date}` }, hash);
      } else {
        await noted(opened);
        assert.deepEqual(await state(opened), { row: 'date', chart: 'Prázdna numerologická mapa', note: noDateNote(hash), hash: '' });
      }
    } finally {
      await opened.done();
    }
  }
});

test('the address of every chart reopens it: an empty year, a year of two digits as typed, a zero before the year', async () => {
  const s = await session('file');
  try {
    // The year as typed, Enter in the year field: [year, the address it gets]
    for (const [year, hash] of [['', '#den=19&mesiac=12&rok='], ['75', '#den=19&mesiac=12&rok=75'], ['0980', '#19.12.0980'], ['5', '#19.12.5']]) {
      if ((await rowShown(s)) === 'chart') await s.click('#Novy');
      for (const text of ['19', '12']) {
        await s.type(text);
        await s.press('Enter');
      }
      // The year's text is selected: typed over, or taken away.
      if (year) await s.type(year);
      else await s.press('Backspace');
      await s.press('Enter');
      const date = `19.12.${year}`;
      await shows(s, date);
      const markup = await s.evaluate(() => document.querySelector('#Image svg')?.outerHTML);
      assert.equal(await s.evaluate(() => document.title), `numchart – ${date}`);
      assert.equal(await s.evaluate(() => location.hash), hash, `the year '${year}'`);
      await s.reload();
      await shows(s, date);
      assert.equal(await s.evaluate(() => document.querySelector('#Image svg')?.outerHTML), markup, `${hash} reloaded`);
      assert.equal(await s.evaluate(() => location.hash), hash);
    }
  } finally {
    await s.done();
  }
});
