// A person's chart: the name field ("Meno:") stands before the day, is
// optional and takes the same keys as the date fields (its text selected
// on focus, Enter on to the day); the focus still starts in the day field,
// so that a date alone is typed as before, and Shift+Tab reaches the name.
// The chart, the page's title and its address name the person, and the
// address opens the same chart again. A refused name gives its box and
// selects the name.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { answerBox, chartTexts, expectChart, fieldValues, focusedId, inputValue, openBox, pasteInto, renderBin, renderedTexts, rowShown,
  selectionOf, session, shownTexts } from './browser.mjs';

/** @typedef {import('./browser.mjs').Session} Session */

const Jana = 'Jana Nováková';
/** @type {(s: Session) => Promise<string>} */
const title = (s) => s.evaluate(() => document.title);
/** @type {(s: Session) => Promise<string>} */
const hash = (s) => s.evaluate(() => location.hash);

// The chart of a date with the name typed first, by keys only.
/** @param {Session} s @param {string} name @param {string[]} date */
async function typedPerson(s, name, date) {
  assert.equal(await focusedId(s), 'Input1', 'the focus starts in the day field');
  await s.press('Shift+Tab');
  assert.equal(await focusedId(s), 'Meno');
  await s.type(name);
  await s.press('Enter');
  assert.equal(await focusedId(s), 'Input1', 'Enter in the name goes on to the day');
  for (const text of date) {
    await s.type(text);
    await s.press('Enter');
  }
}

test('the name typed with its diacritics, then the date: the chart, the title and the address name the person', async () => {
  const s = await session('file');
  try {
    const background = await shownTexts(s);
    assert.equal(await s.evaluate(() => document.querySelector('label[for="Meno"]')?.textContent), 'Meno:');
    await typedPerson(s, Jana, ['29', '12', '1975']);
    await expectChartOf(s, background);

    // "Novy vypocet": the day field first again, the name kept; Tab goes
    // name, day, month, year, Prepocitaj.
    await s.click('#Novy');
    assert.equal(await focusedId(s), 'Input1');
    assert.equal(await inputValue(s, 'Meno'), Jana);
    await s.press('Shift+Tab');
    assert.deepEqual(await selectionOf(s, 'Meno'), [0, Jana.length], 'the name selected on focus');
    const order = [];
    for (let i = 0; i < 4; i += 1) {
      await s.press('Tab');
      order.push(await focusedId(s));
    }
    assert.deepEqual(order, ['Input1', 'Input2', 'Input3', 'Spust']);

    // The address opens the same chart again after a reload.
    await s.click('#Spust');
    await s.reload();
    await s.waitForSelector('html[data-ready]');
    await s.waitFor(() => !document.getElementById('chartRow').hidden);
    await expectChartOf(s, background);
    assert.equal(await inputValue(s, 'Meno'), Jana);
  } finally {
    await s.done();
  }
});

/** @param {Session} s @param {string[]} background */
async function expectChartOf(s, background) {
  await expectChart(s, ['29', '12', '1975'], Jana);
  assert.equal(await title(s), 'numchart – Jana Nováková, 29.12.1975');
  assert.equal(await hash(s), '#29.12.1975/Jana%20Nov%C3%A1kov%C3%A1');
  assert.deepEqual(await chartTexts(s, background), renderedTexts(['29', '12', '1975', '--name', Jana]));
}

test('a whole line with a name, pasted into any field, fills the name and the three date fields', async () => {
  const s = await session('file');
  try {
    /** @type {Array<[EntryId, string, string, string[]]>} */
    const cases = [
      // pasted into, the line, the name and the fields afterwards
      ['Meno', 'Jana Nováková 29.12.1975', Jana, ['29', '12', '1975']],
      ['Input1', '5. 3. 1980 Ján Kováč', 'Ján Kováč', ['5', '3', '1980']],
      ['Input3', 'Anna-Mária O\'Neill 17/08/1964', 'Anna-Mária O\'Neill', ['17', '8', '1964']],
      // A date alone keeps the name.
      ['Input2', '30.9.1991', 'Anna-Mária O\'Neill', ['30', '9', '1991']],
    ];
    for (const [id, line, name, fields] of cases) {
      await pasteInto(s, id, line);
      assert.equal(await inputValue(s, 'Meno'), name, `${line} into ${id}`);
      assert.deepEqual(await fieldValues(s), fields, `${line} into ${id}`);
      assert.equal(await focusedId(s), 'Input3', `${line}: the focus in the year, ready for Enter`);
    }
    await s.press('Enter');
    await expectChart(s, ['30', '9', '1991'], 'Anna-Mária O\'Neill');
    assert.equal(await title(s), 'numchart – Anna-Mária O\'Neill, 30.9.1991');
  } finally {
    await s.done();
  }
});

// What numchart-render says of a refused name: its one line, exit status 2.
/** @param {string} name */
function refusal(name) {
  try {
    execFileSync(renderBin, ['29', '12', '1975', '--name', name, '-o', '/dev/null'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (caught) {
    const error = /** @type {{ status: number, stderr: string }} */ (caught);
    assert.equal(error.status, 2);
    return error.stderr.trim();
  }
  throw new Error(`numchart-render took the name ${name}`);
}

test('a refused name: its box, then the name selected for mending, no chart', async () => {
  const s = await session('file');
  try {
    for (const name of ['Jana2', 'Jana #']) {
      await s.press('Shift+Tab');
      await s.type(name);
      await s.press('Enter');
      for (const text of ['29', '12', '1975']) {
        await s.type(text);
        await s.press('Enter');
      }
      await s.waitForSelector('#box[open]');
      assert.deepEqual(await openBox(s), { caption: 'Chyba', text: refusal(name), button: 'OK', modal: true });
      await answerBox(s);
      assert.equal(await rowShown(s), 'date');
      assert.equal(await focusedId(s), 'Meno');
      assert.deepEqual(await selectionOf(s, 'Meno'), [0, name.length]);
      assert.equal(await title(s), 'numchart');
      await s.press('Tab');
    }
    // Mended: typed over the selected name.
    await s.press('Shift+Tab');
    await s.type('Jana');
    await s.press('Enter');
    await s.press('Enter');
    await s.press('Enter');
    await s.press('Enter');
    await expectChart(s, ['29', '12', '1975'], 'Jana');
  } finally {
    await s.done();
  }
});
