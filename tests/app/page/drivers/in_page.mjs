// Scripts the session runs in the page before the page's own, where a
// driver cannot do their work from outside (classic WebDriver for WebKit),
// and the page copy that carries them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serveFolder } from '../../../../scripts/serve_site.mjs';
import { tempDir } from './temp.mjs';

// The watcher for WebKit: console errors, uncaught exceptions, elements
// whose resource failed to load, requests refused by the page's content
// policy, and requests beyond the page's own origin, kept in the page.
// What it cannot see is what WebKit writes to its own console alone:
// MiniBrowser under WebKitWebDriver writes no console messages anywhere
// (its --enable-write-console-messages-to-stdout is not applied to the
// views of an automation session), so a network error of a fetch() that
// the page catches itself, a refused port, a failed CORS check or mixed
// content reach no test in WebKit; nor does anything a service worker or
// another worker throws in its own realm.
export function watcher() {
  /** @type {string[]} */
  const problems = [];
  window.__numchartProblems = problems;
  const error = console.error.bind(console);
  console.error = (...args) => {
    problems.push(`console: ${args.map(String).join(' ')}`);
    error(...args);
  };
  addEventListener('error', (event) => problems.push(`uncaught: ${event.message}`));
  addEventListener('unhandledrejection', (event) => problems.push(`uncaught: ${event.reason}`));
  // An element's resource that failed fires an error on the element, seen
  // here as it goes down.
  addEventListener('error', (event) => {
    const element = event.target;
    if (!(element instanceof Element)) return;
    problems.push(`load: <${element.localName}> ${element.getAttribute('src') ?? element.getAttribute('href') ?? ''}`);
  }, true);
  addEventListener('securitypolicyviolation', (event) => problems.push(`refused: ${event.blockedURI} (${event.violatedDirective})`));
  // Origins, not prefixes: http://127.0.0.1:PORT@elsewhere/ starts with the
  // page's origin and is elsewhere.
  /** @param {string} address */
  const local = (address) => {
    const url = new URL(address, location.href);
    if (url.protocol === 'data:' || url.protocol === 'blob:') return true;
    return location.protocol === 'file:' ? url.protocol === 'file:' : url.origin === location.origin;
  };
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) if (!local(entry.name)) problems.push(`network: ${entry.name}`);
  }).observe({ type: 'resource', buffered: true });
}

// MiniBrowser under WebKitWebDriver answers 'en-US' for the default locale
// whatever LANG says; its pages get a Slovak system's default instead.
export function slovakDefault() {
  const Format = Intl.DateTimeFormat;
  /**
   * @param {string | string[] | undefined} locale
   * @param {Intl.DateTimeFormatOptions | undefined} options
   */
  const slovak = function DateTimeFormat(locale, options) { return new Format(locale ?? 'sk-SK', options); };
  slovak.prototype = Format.prototype;
  slovak.supportedLocalesOf = Format.supportedLocalesOf;
  Intl.DateTimeFormat = /** @type {typeof Intl.DateTimeFormat} */ (/** @type {unknown} */ (slovak));
}

/** @param {(() => void) | string} fn a function, or a script's text */
export const scriptOf = (fn) => (typeof fn === 'string' ? fn : `(${fn})();`);

/**
 * A page whose head starts with the given scripts.
 * @param {string} html
 * @param {string[]} scripts
 */
function withScripts(html, scripts) {
  const tags = scripts.map((s) => `<script>${s}</script>`).join('');
  return html.replace(/<head>/i, () => `<head>${tags}`);
}

/**
 * @typedef {object} PageAddress
 * @property {string} address
 * @property {() => Promise<void>} close
 * @property {{ url: string, close: () => Promise<void> }} [server] the site's server, when served
 */

/**
 * The page's address, opened one way: from disk (a copy whose head carries
 * the scripts, when there are any) or from a server of the site that adds
 * them to every page it serves.
 * @param {'file' | 'http'} way
 * @param {string} query
 * @param {string} hash
 * @param {string[]} scripts
 * @param {string} pageFile
 * @param {string} siteDir
 * @returns {Promise<PageAddress>}
 */
export async function pageAddress(way, query, hash, scripts, pageFile, siteDir) {
  const search = query ? `?${query}` : '';
  if (way === 'file') {
    assert.ok(fs.existsSync(pageFile), `${pageFile} is missing: bash scripts/page.sh writes it`);
    if (!scripts.length) return { address: `${pathToFileURL(pageFile).href}${search}${hash}`, close: async () => {} };
    const copy = tempDir('copy');
    const file = path.join(copy, 'numchart.html');
    fs.writeFileSync(file, withScripts(fs.readFileSync(pageFile, 'utf8'), scripts));
    return {
      address: `${pathToFileURL(file).href}${search}${hash}`,
      close: async () => fs.rmSync(copy, { recursive: true, force: true }),
    };
  }
  assert.ok(fs.existsSync(siteDir), `${siteDir} is missing: bash scripts/page.sh writes it`);
  const transform = scripts.length
    ? (/** @type {string} */ file, /** @type {Buffer} */ data) =>
      (file.endsWith('.html') ? Buffer.from(withScripts(data.toString('utf8'), scripts)) : data)
    : undefined;
  const server = await serveFolder(siteDir, { transform });
  return { address: `${server.url}${search}${hash}`, close: server.close, server };
}
