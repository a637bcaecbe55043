// The page as a phone's browser keeps it: a chart on show has an address of
// its own (#29.12.1975), back returns to date entry instead of leaving the
// page, a link with a date opens its chart, and a link with a date the date
// check refuses shows the window's boxes. "Novy vypocet" clears the date.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Now, Ways, answerBox, chartOf, chartText, fieldValues, focusedId, openBox, rowShown, session } from './browser.mjs';

const query = `now=${encodeURIComponent(Now)}`;
/** @param {import('./browser.mjs').Session} s */
const hashOf = (s) => s.evaluate(() => location.hash);
/** @param {import('./browser.mjs').Session} s @param {string} date */
const shows = (s, date) => s.waitFor((/** @type {string} */ d) => document.getElementById('chartTitle').textContent.endsWith(` ${d}`), date);

test('back returns to date entry; the address names the chart; Novy clears it', async () => {
  const s = await session('file');
  try {
    const start = await s.evaluate(() => location.href);
    await chartOf(s, '29', '12', '1975');
    assert.equal(await rowShown(s), 'chart');
    assert.equal(await hashOf(s), '#29.12.1975');
    await s.back();
    await s.waitFor(() => !document.getElementById('dateRow').hidden);
    assert.equal(await rowShown(s), 'date');
    assert.equal(await s.evaluate(() => location.href), start, 'still the page, without a date');
    assert.deepEqual(await fieldValues(s), ['29', '12', '1975']);

    await chartOf(s, '5', '3', '1980');
    assert.equal(await hashOf(s), '#5.3.1980');
    await s.click('#Novy');
    assert.equal(await rowShown(s), 'date');
    await s.waitFor(() => location.hash === '');
    assert.equal(await s.evaluate(() => location.href), start);
  } finally {
    await s.done();
  }
});

// Back from a chart opened by its link: back_from_link.
for (const way of Ways) {
  test(`opened from ${way}: a link with a date opens its chart`, async () => {
    const s = await session(way, { hash: '#29.12.1975' });
    try {
      await shows(s, '29.12.1975');
      assert.equal(await rowShown(s), 'chart');
      assert.match(await chartText(s), /29\.12\.1975/);
      assert.equal(await hashOf(s), '#29.12.1975');
    } finally {
      await s.done();
    }
  });
}

test('a link with a date the date check refuses shows the boxes, then its date for mending', async () => {
  const s = await session('file', { query, hash: '#0.0.1999', wait: false });
  try {
    const boxes = ['Chybne zadany mesiac!', 'Chybne zadany den!'];
    for (const text of boxes) {
      await s.waitFor((t) => document.getElementById('box').open && document.getElementById('boxText').textContent === t, text);
      assert.deepEqual(await openBox(s), { caption: 'Chyba', text, button: 'OK', modal: true });
      if (text === boxes.at(-1)) await answerBox(s);
      else await s.press('Enter');
    }
    assert.equal(await rowShown(s), 'date');
    assert.deepEqual(await fieldValues(s), ['0', '0', '1999']);
    assert.equal(await focusedId(s), 'Input1');
    assert.equal(await hashOf(s), '');
  } finally {
    await s.done();
  }
});
