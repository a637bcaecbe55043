// Chromium and Firefox ESR from Debian's packages, through puppeteer-core:
// chromium over the DevTools protocol, firefox over WebDriver BiDi. Both
// report the page's console errors, uncaught exceptions and requests
// themselves.
import fs from 'node:fs';
import { engine } from '../engines.mjs';
import { Locale } from './driver.mjs';
import { tempDir } from './temp.mjs';

const ChromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--lang=sk-SK',
];

/** @param {string} profile */
async function launch(profile) {
  const { default: puppeteer } = await import('puppeteer-core');
  const env = { ...process.env, ...Locale };
  if (engine === 'chromium') {
    return puppeteer.launch({
      executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile, args: ChromiumFlags, env,
      defaultViewport: null,
    });
  }
  const prefs = {
    'intl.locale.requested': 'sk-SK', 'intl.accept_languages': 'sk-SK', 'intl.regional_prefs.use_os_locales': true,
  };
  return puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, userDataDir: profile,
    extraPrefsFirefox: prefs, env, defaultViewport: null,
  });
}

// Firefox's helpers may still be writing into the profile as it closes.
/** @param {string} profile */
const removeProfile = (profile) => fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });

/**
 * The browser with a fresh profile and one page, not yet at an address. An
 * opening that fails closes the browser and removes the profile.
 * @param {import('./driver.mjs').ViewOptions} options
 * @param {string} address the page's address, whose origin is its own
 * @param {string[]} scripts run in every document before its own scripts
 * @returns {Promise<import('./driver.mjs').Driven>}
 */
export async function puppeteerSession(options, address, scripts) {
  const profile = tempDir('profile');
  /** @type {import('puppeteer-core').Browser | null} */
  let browser = null;
  try {
    browser = await launch(profile);
    return await pageOf(browser, profile, options, address, scripts);
  } catch (error) {
    await browser?.close().catch(() => {});
    removeProfile(profile);
    throw error;
  }
}

/**
 * @param {import('puppeteer-core').Browser} browser
 * @param {string} profile
 * @param {import('./driver.mjs').ViewOptions} options
 * @param {string} address
 * @param {string[]} scripts
 * @returns {Promise<import('./driver.mjs').Driven>}
 */
async function pageOf(browser, profile, options, address, scripts) {
  // Firefox's first tab never gets the focus (no focus or blur events): a
  // page of our own does.
  const first = await browser.pages();
  const page = await browser.newPage();
  for (const other of first) await other.close();
  /** @type {string[]} */
  const problems = [];
  const own = new URL(address);
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error instanceof Error ? error.message : error}`));
  page.on('request', (request) => {
    const url = new URL(request.url());
    const local = ['data:', 'blob:'].includes(url.protocol) ||
      (own.protocol === 'file:' ? url.protocol === 'file:' : url.origin === own.origin);
    if (!local) problems.push(`network: ${request.url()}`);
  });
  await page.setViewport({
    width: options.width, height: options.height, deviceScaleFactor: options.scale,
    ...(engine === 'chromium' ? { isMobile: options.touch, hasTouch: options.touch } : {}),
  });
  // Headless chromium takes its JavaScript locale from no flag.
  if (engine === 'chromium') await (await page.createCDPSession()).send('Emulation.setLocaleOverride', { locale: 'sk-SK' });
  // What the page's content policy refused: Firefox tells its console only as a warning.
  await page.evaluateOnNewDocument(() => {
    addEventListener('securitypolicyviolation', (event) => console.error(`refused: ${event.blockedURI} (${event.violatedDirective})`));
  });
  for (const script of scripts) await page.evaluateOnNewDocument(script);

  /**
   * @param {string} combo
   * @param {(key: import('puppeteer-core').KeyInput) => Promise<void>} action
   */
  const keys = async (combo, action) => {
    const parts = combo.split('+');
    const key = /** @type {import('puppeteer-core').KeyInput} */ (parts.pop());
    for (const modifier of parts) await page.keyboard.down(/** @type {import('puppeteer-core').KeyInput} */ (modifier));
    await action(key);
    for (const modifier of parts.reverse()) await page.keyboard.up(/** @type {import('puppeteer-core').KeyInput} */ (modifier));
  };
  return {
    problems,
    async goto(to) {
      await page.goto(to);
    },
    async reload() { await page.reload(); },
    // Back within the page (a chart's entry) loads nothing, and puppeteer's
    // goBack over BiDi waits for a load: in Firefox it is only started, and
    // the test waits for what the page does.
    async back() {
      if (engine === 'firefox') page.goBack({ timeout: 0 }).catch(() => {});
      else await page.goBack();
    },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    async waitFor(fn, ...args) { await page.waitForFunction(fn, { polling: 'raf' }, ...args); },
    async focus(selector) { await page.focus(selector); },
    async click(selector) {
      if (options.touch && engine === 'chromium') await page.tap(selector);
      else await page.click(selector);
    },
    async clickAt(x, y) { await page.mouse.click(x, y); },
    async drag(from, to) {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps: 5 });
      await page.mouse.up();
    },
    type: (text) => page.keyboard.type(text),
    press: (combo) => keys(combo, (key) => page.keyboard.press(key)),
    keyDown: (key) => page.keyboard.down(/** @type {import('puppeteer-core').KeyInput} */ (key)),
    keyUp: (key) => page.keyboard.up(/** @type {import('puppeteer-core').KeyInput} */ (key)),
    async resize(width, height) {
      await page.setViewport({
        width, height, deviceScaleFactor: options.scale,
        ...(engine === 'chromium' ? { isMobile: options.touch, hasTouch: options.touch } : {}),
      });
    },
    async screenshot(file, selector) {
      if (!selector) {
        await page.screenshot({ path: file });
        return;
      }
      const element = await page.$(selector);
      if (!element) throw new Error(`no ${selector} to take`);
      await element.screenshot({ path: file });
    },
    async pdf(file) { await page.pdf({ path: file, format: 'A4', printBackground: true }); },
    devtools: () => page.createCDPSession(),
    async otherWindow() {
      const other = await browser.newPage();
      await other.bringToFront();
      await page.bringToFront();
      await other.close();
    },
    async close() {
      await browser.close();
      removeProfile(profile);
    },
  };
}
