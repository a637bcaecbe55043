// A date typed into the address bar while the page is open (#5.3.1980)
// opens its chart in an entry of its own, as a link does at load; a date the
// date check refuses shows its boxes and leaves no date in the address; back
// goes through the charts before it. The page's title names the chart on
// show, and is "numchart" with the fields on show.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerBox, chartOf, fieldValues, openBox, rowShown, session } from './browser.mjs';

/** @param {import('./browser.mjs').Session} s */
const state = (s) => s.evaluate(() => ({
  title: document.title,
  hash: location.hash,
  row: document.getElementById('chartRow').hidden ? 'date' : 'chart',
  chart: document.getElementById('chartTitle').textContent.replace('Numerologická mapa pre dátum ', ''),
}));
/** @param {import('./browser.mjs').Session} s @param {string} title */
const shows = (s, title) => s.waitFor((/** @type {string} */ t) => document.title === t && !document.getElementById('chartRow').hidden === t.includes('–'), title);

test('a date typed into the address opens its chart; a bad one its boxes; back; the title', async () => {
  const s = await session('file');
  try {
    const page = s.address.replace(/#.*/, '');
    assert.equal(await s.evaluate(() => document.title), 'numchart');
    await chartOf(s, '29', '12', '1975');
    assert.deepEqual(await state(s), { title: 'numchart – 29.12.1975', hash: '#29.12.1975', row: 'chart', chart: '29.12.1975' });

    // Typed while a chart is on show.
    await s.open(`${page}#5.3.1980`);
    await shows(s, 'numchart – 5.3.1980');
    assert.deepEqual(await state(s), { title: 'numchart – 5.3.1980', hash: '#5.3.1980', row: 'chart', chart: '5.3.1980' });

    // Typed with the fields on show.
    await s.click('#Novy');
    await shows(s, 'numchart');
    await s.open(`${page}#17.8.1964`);
    await shows(s, 'numchart – 17.8.1964');
    assert.deepEqual(await fieldValues(s), ['17', '8', '1964']);

    // A date the date check refuses, typed over a chart: its boxes, then the
    // fields, no date.
    await s.open(`${page}#31.4.1999`);
    await s.waitForSelector('#box[open]');
    assert.deepEqual(await openBox(s), { caption: 'Chyba', text: 'Chybne zadany den!', button: 'OK', modal: true });
    await answerBox(s);
    assert.deepEqual(await state(s), { title: 'numchart', hash: '', row: 'date', chart: 'Prázdna numerologická mapa' });

    // And typed with the fields on show.
    await s.open(`${page}#5.13.1999`);
    await s.waitForSelector('#box[open]');
    assert.equal((await openBox(s))?.text, 'Chybne zadany mesiac!');
    await answerBox(s);
    assert.deepEqual(await state(s), { title: 'numchart', hash: '', row: 'date', chart: 'Prázdna numerologická mapa' });

    // Back: each chart before it, with the fields between them where they stood.
    for (const title of ['numchart', 'numchart – 17.8.1964', 'numchart', 'numchart – 29.12.1975', 'numchart']) {
      await s.back();
      await shows(s, title);
    }
    assert.equal(await rowShown(s), 'date');
    assert.equal(await state(s).then((now) => now.hash), '');
  } finally {
    await s.done();
  }
});
