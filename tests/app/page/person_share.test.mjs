// A chart with a name is shared and saved under it: "Zdieľať" gives its
// link with the name, "Zdieľať bez mena" the date's link alone, without the
// picture that shows the name; "Uloz" offers the file named by the name as
// the chart writes it. Without a name there is no second button.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { session } from './browser.mjs';

// A share sheet and a save picker that record what they are given; the
// picker is cancelled.
function recorders() {
  /** @type {NonNullable<Window['sharedLinks']>} */
  const shared = [];
  /** @type {string[]} */
  const picked = [];
  window.sharedLinks = shared;
  window.picked = picked;
  Navigator.prototype.canShare = () => true;
  Navigator.prototype.share = async function share(/** @type {ShareData} */ data) {
    shared.push({ title: data.title, url: data.url, files: (data.files ?? []).map((file) => file.name) });
  };
  window.showSaveFilePicker = async (options) => {
    picked.push(options?.suggestedName ?? '');
    throw new DOMException('cancelled', 'AbortError');
  };
}

/** @typedef {import('./browser.mjs').Session} Session */

// The person typed into the fields, and Enter.
/** @param {Session} s @param {string} name @param {string[]} date */
async function chartOfPerson(s, name, date) {
  await s.press('Shift+Tab');
  if (name) await s.type(name);
  else await s.press('Backspace');
  await s.press('Enter');
  for (const text of date) {
    await s.type(text);
    await s.press('Enter');
  }
}

/** @type {(s: Session, button: 'share' | 'shareWithoutName' | 'Uloz') => Promise<void>} */
const done = (s, button) => s.click(`#${button}`).then(() => s.waitForSelector('html:not([data-sharing]):not([data-saving])'));

test('with a name: shared with it or without it, saved under it; without one: one way only', async () => {
  const s = await session('file', { init: recorders });
  try {
    await chartOfPerson(s, 'Jana Nováková', ['29', '12', '1975']);
    const page = await s.evaluate(() => location.href.replace(/#.*/, ''));
    assert.equal(await s.evaluate(() => document.getElementById('shareWithoutName').textContent), 'Zdieľať bez mena');
    await done(s, 'share');
    await done(s, 'shareWithoutName');
    await done(s, 'Uloz');
    assert.deepEqual(await s.evaluate(() => window.sharedLinks), [
      { title: 'numchart – Jana Nováková, 29.12.1975', url: `${page}#29.12.1975/Jana%20Nov%C3%A1kov%C3%A1`,
        files: ['numchart-Jana-Novakova-29-12-1975.jpg'] },
      { title: 'numchart – 29.12.1975', url: `${page}#29.12.1975`, files: [] },
    ]);
    assert.deepEqual(await s.evaluate(() => window.picked), ['numchart-Jana-Novakova-29-12-1975.jpg']);

    // The name taken away: the date's chart, shared one way.
    await s.click('#Novy');
    await chartOfPerson(s, '', ['5', '3', '1980']);
    assert.equal(await s.evaluate(() => document.getElementById('shareWithoutName').hidden), true);
    await done(s, 'Uloz');
    assert.deepEqual((await s.evaluate(() => window.picked ?? [])).at(-1), 'numchart-5-3-1980.jpg');
  } finally {
    await s.done();
  }
});
