// The page layer of the page's tests and benchmark: one session, written
// once, runs in every engine that NUMCHART_ENGINE names (engines.json):
//   chromium  Debian's chromium, through puppeteer-core (DevTools protocol);
//   firefox   Debian's firefox-esr, through puppeteer-core (WebDriver BiDi);
//   webkit    WebKitGTK's MiniBrowser under an Xvfb of our own, through
//             selenium-webdriver and /usr/bin/WebKitWebDriver (classic WebDriver).
// A session is one browser with a fresh profile and one page, opened from
// disk or from a server on 127.0.0.1. It collects console errors, uncaught
// exceptions and requests beyond the page's own origin. The drivers behind
// it are in drivers/.
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { engine } from './engines.mjs';
import { pageAddress, scriptOf, slovakDefault, watcher } from './drivers/in_page.mjs';
import { puppeteerSession } from './drivers/puppeteer.mjs';
import { webkitSession } from './drivers/webkit.mjs';

export { Engines, cannot, engine, unable } from './engines.mjs';
export { tempDir } from './drivers/temp.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const buildWeb = process.env.NUMCHART_BUILD_WEB ?? path.join(root, 'build-web');
export const pageFile = path.join(buildWeb, 'numchart.html');
export const siteDir = path.join(buildWeb, 'site');
export const Now = '2024-06-01 12:00:00';

/**
 * How a session opens the page.
 * @typedef {object} SessionOptions
 * @property {string} [query] the address's query (a fixed clock unless told otherwise)
 * @property {string} [hash] its fragment ('#29.12.1975')
 * @property {(() => void) | string | ((() => void) | string)[] | null} [init] run in the page before its own script, in order
 * @property {boolean} [wait] false: return before the engine is ready
 * @property {number} [width]
 * @property {number} [height]
 * @property {number} [scale]
 * @property {boolean} [touch]
 * @property {string} [file] the page opened from disk
 */

/**
 * @typedef {import('./drivers/driver.mjs').Driven & {
 *   engine: import('./engines.mjs').Engine,
 *   way: 'file' | 'http',
 *   address: string,
 *   server: { url: string, close: () => Promise<void> } | undefined,
 *   waitForSelector: (selector: string) => Promise<void>,
 *   open: (address?: string) => Promise<void>,
 *   assertClean: () => Promise<void>,
 *   done: () => Promise<void>,
 * }} Session
 */

// Opens the page one way ('file' or 'http'). `query` is the address's query
// (a fixed clock unless told otherwise), `hash` its fragment ('#29.12.1975').
// `init` is a function or a script's text (or a list of them, run in order)
// run in the page before its own script (a stand-in for a browser dialog or failure the test
// cannot cause). `wait: false` returns
// before the engine is ready. `width`, `height` and `scale` make the viewport,
// `touch` a touch screen (chromium). `file` is the page opened from disk
// (numchart.html).
//
// The session: open(address?), reload(), back(), evaluate(fn, ...args),
// waitFor(fn, ...args), waitForSelector(selector), focus(selector),
// click(selector), clickAt(x, y), drag(from, to), type(text), press('Shift+Tab'),
// screenshot(file, selector?), pdf(file), devtools() (chromium),
// otherWindow(); address, server, engine,
// problems; done() checks that nothing went wrong and closes, close() closes
// without checking.
/**
 * @param {'file' | 'http'} [way]
 * @param {SessionOptions} [options]
 * @returns {Promise<Session>}
 */
export async function openSession(way = 'file', {
  query = `now=${encodeURIComponent(Now)}`, hash = '', init = null, wait = true,
  width = 800, height = 700, scale = 1, touch = false, file = pageFile,
} = {}) {
  const options = { width, height, scale, touch };
  const scripts = [
    ...(engine === 'webkit' ? [scriptOf(watcher), scriptOf(slovakDefault)] : []),
    ...(init ? [init].flat().map(scriptOf) : []),
  ];
  const where = await pageAddress(way, query, hash, engine === 'webkit' ? scripts : [], file, siteDir);
  /** @type {import('./drivers/driver.mjs').Driven} */
  let driven;
  try {
    driven = engine === 'webkit' ? await webkitSession(options) : await puppeteerSession(options, where.address, scripts);
  } catch (error) {
    await where.close();
    throw error;
  }
  /** @type {Session} */
  const s = {
    ...driven,
    engine,
    way,
    address: where.address,
    server: where.server,
    waitForSelector: (selector) => driven.waitFor((/** @type {string} */ sel) => document.querySelector(sel) !== null, selector),
    async open(address = where.address) {
      await driven.goto(address);
      if (wait) await s.waitForSelector('html[data-ready]');
    },
    async assertClean() {
      await driven.collect?.();
      assert.deepEqual(driven.problems, [], 'the page wrote errors, threw or used the network');
    },
    async close() {
      try {
        await driven.close();
      } finally {
        await where.close();
      }
    },
    async done() {
      try {
        await s.assertClean();
      } finally {
        await s.close();
      }
    },
  };
  try {
    await s.open();
  } catch (error) {
    await s.close();
    throw error;
  }
  return s;
}
