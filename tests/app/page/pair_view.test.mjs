// "Porovnať": the second person typed by keyboard, both charts side by side
// on a laptop and one above the other on a phone, the shared readings
// outlined on both and counted as numchart-render --compare counts them, a
// screen reader told for each reading whether it is shared, the working of
// a number on either chart, and a refused date that names its person and
// keeps what was typed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Now, answerBox, axeViolations, chartOf, focusedId, openBox, renderBin, session } from './browser.mjs';
import { execFileSync } from 'node:child_process';
import { PairHash, compareWith, expectNamedPair, pairState } from './pair_page.mjs';

/** @param {string} left @param {string} right @returns {string} */
const cliCount = (left, right) => execFileSync(renderBin, ['--compare', left, right, '--now', Now], { encoding: 'utf8' })
  .split('\n')[0];

test('a laptop: the second person by keyboard, both side by side, the shared marked and counted', async () => {
  const s = await session('file', { width: 1400, height: 900 });
  try {
    await chartOf(s, '29', '12', '1975');
    await compareWith(s, 'Peter Kováč', '5', '3', '1980');
    await s.waitForSelector('#pairView:not([hidden])');
    const p = await pairState(s);
    assert.ok(p.singleHidden);
    assert.deepEqual(p.captions, ['29.12.1975', 'Peter Kováč, 5.3.1980']);
    assert.equal(p.title, 'numchart – 29.12.1975 a Peter Kováč, 5.3.1980');
    const count = cliCount('29.12.1975', '5.3.1980 Peter Kováč');
    assert.equal(p.count, count);
    const shared = Number(/Zhodné: (\d+) z/.exec(count)?.[1]);
    assert.ok(shared > 0);
    assert.deepEqual(p.shared, [shared, shared]);
    assert.ok(p.left.right <= p.right.left, 'side by side');
    assert.ok(Math.abs(p.left.top - p.right.top) < 1);
    assert.equal(p.outline, 'solid', 'an outline beside the colour');
    assert.match(p.sharedLabel, /, zhodné$/);
    assert.match(p.apartLabel, /, rozdielne$/);
    // The table: the shared first, each row saying so.
    assert.equal(p.rows.filter((r) => r[3] === 'zhodné').length, shared);
    assert.ok(p.rows.slice(0, shared).every((r) => r[3] === 'zhodné'));
    assert.ok(p.rows.slice(shared).every((r) => r[3] === 'rozdielne'));
    // The working of a number on the right chart.
    await s.click('#pairRight .reading[data-reading="karmicSum"]');
    const working = await s.evaluate(() => {
      const panel = document.querySelector('#pairRight .pairWorking');
      if (!(panel instanceof HTMLElement)) throw new Error('no working panel on the right');
      return { hidden: panel.hidden, heading: panel.querySelector('h2')?.textContent, steps: panel.querySelectorAll('li').length };
    });
    assert.equal(working.hidden, false);
    assert.match(working.heading ?? '', /^Karmicky sucet: 8\(26\) \(rozdielne\)$/);
    assert.ok(working.steps >= 2);
    assert.deepEqual(await axeViolations(s), []);
    assert.equal(await s.evaluate(() => location.hash), '#29.12.1975+5.3.1980/Peter%20Kov%C3%A1%C4%8D');
    // Back to the single chart, the focus where the pair was asked from.
    await s.click('#pairBack');
    assert.equal(await s.evaluate(() => document.getElementById('pairView').hidden), true);
    assert.equal(await s.evaluate(() => document.getElementById('chartRow').hidden), false);
    assert.equal(await focusedId(s), 'compare');
    assert.equal(await s.evaluate(() => location.hash), '#29.12.1975');
    assert.equal(await s.evaluate(() => document.title), 'numchart – 29.12.1975');
    await s.done();
  } finally {
    await s.close();
  }
});

test('a phone: one chart above the other, each as wide as the screen allows', async () => {
  const s = await session('file', { width: 390, height: 844, touch: true });
  try {
    await chartOf(s, '29', '12', '1975');
    await compareWith(s, '', '29', '12', '1975');
    await s.waitForSelector('#pairView:not([hidden])');
    const p = await pairState(s);
    assert.ok(p.right.top >= p.left.bottom, 'one above the other');
    assert.ok(p.left.width <= p.viewport && p.left.width > p.viewport * 0.8, `${p.left.width} of ${p.viewport}`);
    // The same date twice shares every reading.
    assert.match(p.count, /^Zhodné: (\d+) z \1$/);
    assert.ok(p.rows.every((r) => r[3] === 'zhodné'));
    await s.done();
  } finally {
    await s.close();
  }
});

test('a refused date names the second person and keeps what was typed', async () => {
  const s = await session('file', { width: 1400, height: 900 });
  try {
    await chartOf(s, '29', '12', '1975');
    await compareWith(s, 'Ema', '31', '4', '2000');
    await s.waitForSelector('#box[open]');
    assert.equal((await openBox(s))?.text, 'Druhá osoba: Chybne zadany den!');
    await answerBox(s);
    await s.waitForSelector('#compareBox[open]');
    const typed = await s.evaluate(() => /** @type {const} */ (['compareName', 'compareDay', 'compareMonth', 'compareYear'])
      .map((id) => document.getElementById(id).value));
    assert.deepEqual(typed, ['Ema', '31', '4', '2000']);
    assert.equal(await s.evaluate(() => document.getElementById('pairView').hidden), true);
    await s.done();
  } finally {
    await s.close();
  }
});

test("the pair's address opens the pair, and a reload keeps it", async () => {
  const s = await session('http', { width: 1400, height: 900, hash: PairHash });
  try {
    await expectNamedPair(s, 'opened');
    await s.reload();
    await expectNamedPair(s, 'reloaded');
    await s.done();
  } finally {
    await s.close();
  }
});
