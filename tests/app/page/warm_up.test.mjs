// The engine's warm-up charts, drawn while the page is idle, are nobody's
// charts: one that fails is caught and told as a warning, never an uncaught
// error, and the user's own chart still comes; they are drawn by the clock
// the page kept, so a bad clock in the address stops none of them. In the
// first test the warm-up's parse of its SVG fails until the test lets it
// work again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerBox, chartOf, chartText, rowShown, session } from './browser.mjs';

// What the page tells as warnings, kept in window.warnings.
function recordWarnings() {
  /** @type {string[]} */
  const warnings = [];
  window.warnings = warnings;
  const warn = console.warn.bind(console);
  console.warn = (...args) => {
    warnings.push(args.join(' '));
    warn(...args);
  };
}

function failingParse() {
  window.parseFails = true;
  const inner = Object.getOwnPropertyDescriptor(Element.prototype, 'innerHTML');
  const get = inner?.get;
  const set = inner?.set;
  if (!get || !set) throw new Error('innerHTML is no accessor here');
  Object.defineProperty(HTMLTemplateElement.prototype, 'innerHTML', {
    configurable: true,
    get() { return get.call(this); },
    set(/** @type {string} */ text) {
      if (window.parseFails) throw new Error('the parse fails (test)');
      set.call(this, text);
    },
  });
}

test('a failing warm-up chart is caught and told, and the next chart works', async () => {
  const s = await session('file', { init: [recordWarnings, failingParse] });
  try {
    await s.waitFor(() => (window.warnings?.length ?? 0) > 0);
    assert.deepEqual(await s.evaluate(() => window.warnings),
      ['numchart: warming up the engine failed: the parse fails (test)']);
    await s.assertClean();  // nothing uncaught
    await s.evaluate(() => { window.parseFails = false; });
    await chartOf(s, '29', '12', '1975');
    assert.equal(await rowShown(s), 'chart');
    assert.match(await chartText(s), /29\.12\.1975/);
  } finally {
    await s.done();
  }
});

test('with a bad clock in the address the warm-up draws by the clock the page kept, to its end', async () => {
  const s = await session('file', { query: 'now=2024-13-45%2099:00:00', init: recordWarnings, wait: false });
  try {
    await answerBox(s);
    await s.waitForSelector('html[data-warm]');
    assert.deepEqual(await s.evaluate(() => window.warnings), []);
  } finally {
    await s.done();
  }
});
