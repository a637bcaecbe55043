// "Zdieľať", the last of the chart row's buttons: where the browser has a
// share sheet (the Web Share API, stood in for here, as no engine under test
// has one), the chart's link and title, with its JPEG where files can be
// shared; elsewhere the link is copied, and a short line says so and goes
// away by itself.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chartOf, focusedId, pastedText, session } from './browser.mjs';

// A share sheet that records what it is given; `window.shareAnswer` is how
// it closes ('AbortError': the user closed it), `window.filesShared` whether
// the browser shares files.
function shareSheet() {
  window.shared = [];
  window.filesShared = true;
  window.shareAnswer = null;
  Navigator.prototype.canShare = function canShare(/** @type {ShareData} */ data = {}) {
    return !data.files || window.filesShared === true;
  };
  Navigator.prototype.share = async function share(/** @type {ShareData} */ data = {}) {
    const files = (data.files ?? []).map((file) => ({ name: file.name, type: file.type, jpeg: file.size > 1000 }));
    (window.shared ??= []).push({ title: data.title, url: data.url, files });
    if (window.shareAnswer) throw new DOMException('closed', window.shareAnswer);
  };
}

function noShareSheet() {
  Reflect.deleteProperty(Navigator.prototype, 'share');
  Reflect.deleteProperty(Navigator.prototype, 'canShare');
}

/** @param {import('./browser.mjs').Session} s */
const note = (s) => s.evaluate(() => document.getElementById('shareNote').textContent);
const Copied = 'Odkaz na mapu je skopírovaný.';

// The chart row's buttons in tab order from "Novy vypocet", ending at "Zdieľať".
/** @param {import('./browser.mjs').Session} s */
async function tabToShare(s) {
  assert.equal(await focusedId(s), 'Novy');
  const order = [];
  for (let i = 0; i < 2; i += 1) {
    await s.press('Tab');
    order.push(await focusedId(s));
  }
  assert.deepEqual(order, ['Uloz', 'share']);
  assert.equal(await s.evaluate(() => document.getElementById('share').textContent), 'Zdieľať');
  await s.press('Shift+Tab');
  await s.press('Tab');
}

test('with a share sheet: the link and the title, the JPEG where files are shared', async () => {
  const s = await session('file', { init: shareSheet });
  try {
    await chartOf(s, '29', '12', '1975');
    await tabToShare(s);
    const link = await s.evaluate(() => location.href);
    assert.match(link, /#29\.12\.1975$/);
    const cases = [
      // files shared, how the sheet closes, the files given, the note
      [true, null, [{ name: 'numchart-29-12-1975.jpg', type: 'image/jpeg', jpeg: true }], ''],
      [false, null, [], ''],
      [true, 'AbortError', [{ name: 'numchart-29-12-1975.jpg', type: 'image/jpeg', jpeg: true }], ''],
      // A sheet that fails otherwise: the link is copied instead.
      [false, 'NotAllowedError', [], Copied],
    ];
    for (const [filesShared, answer, files, said] of cases) {
      await s.evaluate((f, a) => { window.filesShared = f; window.shareAnswer = a; window.shared = []; }, filesShared, answer);
      await s.press('Enter');
      await s.waitForSelector('html:not([data-sharing])');
      assert.deepEqual(await s.evaluate(() => window.shared), [{ title: 'numchart – 29.12.1975', url: link, files }]);
      if (said) await s.waitFor((t) => document.getElementById('shareNote').textContent === t, said);
      assert.equal(await note(s), said, `files ${filesShared}, ${answer}`);
    }
  } finally {
    await s.done();
  }
});

test('without a share sheet: the link copied, said in a line that goes away', async () => {
  const s = await session('file', { init: noShareSheet });
  try {
    await chartOf(s, '5', '3', '1980');
    await tabToShare(s);
    await s.press('Enter');
    await s.waitFor((t) => document.getElementById('shareNote').textContent === t, Copied);
    assert.equal(await s.evaluate(() => document.getElementById('shareNote').getAttribute('role')), 'status');
    assert.equal(await focusedId(s), 'share');
    // The clipboard holds the chart's link: pasted where a user would paste it.
    const link = await s.evaluate(() => location.href);
    assert.equal(await pastedText(s), link);
    await s.waitFor(() => document.getElementById('shareNote').textContent === '');
  } finally {
    await s.done();
  }
});
