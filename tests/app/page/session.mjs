// One small session layer for the page's tests and benchmark, so that each is
// written once and runs in every engine that NUMCHART_ENGINE names:
//   chromium  Debian's chromium, through puppeteer-core (DevTools protocol);
//   firefox   Debian's firefox-esr, through puppeteer-core (WebDriver BiDi);
//   webkit    WebKitGTK's MiniBrowser under an Xvfb of our own, through
//             selenium-webdriver and /usr/bin/WebKitWebDriver (classic WebDriver).
// A session is one browser with a fresh profile and one page, opened from
// disk or from a server on 127.0.0.1. It collects console errors, uncaught
// exceptions and requests to anything but the page's own place.
//
// Classic WebDriver has neither scripts that run before the page's own nor
// console events: for WebKit the page is opened from a copy whose head
// starts with those scripts and a watcher that records errors and requests.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { serveFolder } from '../../../scripts/serve_site.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const buildWeb = process.env.NUMCHART_BUILD_WEB ?? path.join(root, 'build-web');
export const pageFile = path.join(buildWeb, 'numchart.html');
export const siteDir = path.join(buildWeb, 'site');
export const Now = '2024-06-01 12:00:00';

export const Engines = ['chromium', 'firefox', 'webkit'];
export const engine = process.env.NUMCHART_ENGINE ?? 'chromium';
assert.ok(Engines.includes(engine), `NUMCHART_ENGINE=${engine}: one of ${Engines.join(', ')}`);

const MiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const ChromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--lang=sk-SK',
];
// The chart's time of day as numchart-render writes it under sk_SK.
const Locale = { LANG: 'sk_SK.UTF-8', LC_ALL: 'sk_SK.UTF-8', LANGUAGE: 'sk' };

export function tempDir(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `numchart-page-${name}-`));
}

// Why an engine cannot take a step, or null where it can. Tests skip that
// step by this name; the other engines still run it.
export const cannot = {
  pdf: { webkit: 'WebKitWebDriver has no print command' },
  devtools: {
    firefox: 'input methods and drops from outside need the DevTools protocol, which Firefox does not speak',
    webkit: 'input methods and drops from outside need the DevTools protocol, which WebKitWebDriver does not speak',
  },
  backOverUngestured: {
    webkit: "WebKit's back skips a history entry that a page made without the user's gesture (a chart opened by its link)",
  },
  touch: { firefox: 'WebDriver BiDi in Firefox emulates no touch screen (pointer: coarse)' },
  accessibilityTree: {
    firefox: "the accessibility tree is read through the DevTools protocol, which Firefox does not speak",
    webkit: "the accessibility tree is read through the DevTools protocol, which WebKitWebDriver does not speak",
  },
  phoneWidth: { webkit: "MiniBrowser's window narrows to no less than 447 pixels (its toolbar)" },
  installability: {
    firefox: 'Firefox reports no installability of a web app',
    webkit: 'WebKitGTK reports no installability of a web app',
  },
};
export const unable = (step) => cannot[step][engine] ?? null;

// --- the page's address ------------------------------------------------------

// The watcher for WebKit, run before the page's own script: console errors,
// uncaught exceptions and requests beyond the page, kept in the page.
function watcher() {
  const problems = [];
  window.__numchartProblems = problems;
  const error = console.error.bind(console);
  console.error = (...args) => {
    problems.push(`console: ${args.map(String).join(' ')}`);
    error(...args);
  };
  addEventListener('error', (event) => problems.push(`uncaught: ${event.message}`));
  addEventListener('unhandledrejection', (event) => problems.push(`uncaught: ${event.reason}`));
  const own = location.protocol === 'file:' ? 'file:' : location.origin;
  const local = (url) => /^(data|blob):/.test(url) || (own === 'file:' ? url.startsWith('file:') : url.startsWith(own));
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) if (!local(entry.name)) problems.push(`network: ${entry.name}`);
  }).observe({ type: 'resource', buffered: true });
}

// MiniBrowser under WebKitWebDriver answers 'en-US' for the default locale
// whatever LANG says; its pages get a Slovak system's default instead.
function slovakDefault() {
  const Format = Intl.DateTimeFormat;
  const slovak = function DateTimeFormat(locale, options) { return new Format(locale ?? 'sk-SK', options); };
  slovak.prototype = Format.prototype;
  slovak.supportedLocalesOf = Format.supportedLocalesOf;
  Intl.DateTimeFormat = slovak;
}

const scriptOf = (fn) => `(${fn})();`;

// A page whose head starts with the given scripts.
function withScripts(html, scripts) {
  const tags = scripts.map((s) => `<script>${s}</script>`).join('');
  return html.replace(/<head>/i, () => `<head>${tags}`);
}

async function pageAddress(way, query, hash, scripts, pageFile) {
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
    ? (file, data) => (file.endsWith('.html') ? Buffer.from(withScripts(data.toString('utf8'), scripts)) : data)
    : undefined;
  const server = await serveFolder(siteDir, { transform });
  return { address: `${server.url}${search}${hash}`, close: server.close, server };
}

// --- puppeteer: chromium and firefox ----------------------------------------

const KeyNames = { Control: 'Control', Shift: 'Shift', Alt: 'Alt' };

async function puppeteerBrowser(options, profile) {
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

async function puppeteerSession(options, where, scripts) {
  const profile = tempDir('profile');
  const browser = await puppeteerBrowser(options, profile);
  // Firefox's first tab never gets the focus (no focus or blur events): a
  // page of our own does.
  const first = await browser.pages();
  const page = await browser.newPage();
  for (const other of first) await other.close();
  const problems = [];
  const own = new URL(where.address);
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  page.on('request', (request) => {
    const url = new URL(request.url());
    const local = ['data:', 'blob:'].includes(url.protocol) ||
      (url.protocol === own.protocol && url.host === own.host);
    if (!local) problems.push(`network: ${request.url()}`);
  });
  await page.setViewport({
    width: options.width, height: options.height, deviceScaleFactor: options.scale,
    ...(engine === 'chromium' ? { isMobile: options.touch, hasTouch: options.touch } : {}),
  });
  // Headless chromium takes its JavaScript locale from no flag.
  if (engine === 'chromium') await (await page.createCDPSession()).send('Emulation.setLocaleOverride', { locale: 'sk-SK' });
  for (const script of scripts) await page.evaluateOnNewDocument(script);

  const keys = async (combo, action) => {
    const parts = combo.split('+');
    const key = parts.pop();
    for (const modifier of parts) await page.keyboard.down(KeyNames[modifier]);
    await action(key);
    for (const modifier of parts.reverse()) await page.keyboard.up(KeyNames[modifier]);
  };
  return {
    problems,
    async goto(address) {
      await page.goto(address);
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
    type: (text) => page.keyboard.type(text),
    press: (combo) => keys(combo, (key) => page.keyboard.press(key)),
    async screenshot(file, selector) {
      if (selector) await (await page.$(selector)).screenshot({ path: file });
      else await page.screenshot({ path: file });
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
      // Firefox's helpers may still be writing into the profile as it closes.
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}

// --- selenium: webkit -------------------------------------------------------

function run(command, args, env) {
  return new Promise((resolve, reject) => {
    execFile(command, args, { env }, (error, stdout) => (error ? reject(error) : resolve(stdout)));
  });
}

// An X server without a window manager focuses no window by itself.
const focusWindow = (name, display) =>
  run('xdotool', ['search', '--sync', '--onlyvisible', '--class', name, 'windowfocus', '--sync'], { ...process.env, DISPLAY: display });

async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let said = '';
    xvfb.stdio[3].on('data', (data) => {
      said += data;
      if (said.includes('\n')) resolve(`:${said.trim()}`);
    });
    xvfb.once('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
  return {
    display,
    stop: () => new Promise((resolve) => {
      if (xvfb.exitCode !== null) return resolve();
      xvfb.once('exit', resolve);
      xvfb.kill();
    }),
  };
}

async function seleniumSession(options, where) {
  const { Builder, By, Key } = await import('selenium-webdriver');
  const { default: remote } = await import('selenium-webdriver/remote/index.js');
  const xvfb = await startXvfb();
  const env = { ...process.env, ...Locale, DISPLAY: xvfb.display, GDK_SCALE: String(options.scale) };
  const service = new remote.DriverService.Builder('/usr/bin/WebKitWebDriver')
    .setLoopback(true).setEnvironment(env).build();
  let driver;
  try {
    const url = await service.start();
    driver = await new Builder().usingServer(url).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: MiniBrowser, args: ['--automation'] },
    }).build();
    // The window's size less what its frame takes is the viewport asked for.
    await driver.manage().window().setRect({ width: options.width, height: options.height });
    const inner = await driver.executeScript('return [innerWidth, innerHeight]');
    await driver.manage().window().setRect({
      width: 2 * options.width - inner[0], height: 2 * options.height - inner[1],
    });
    await focusWindow('MiniBrowser', xvfb.display);
  } catch (error) {
    await driver?.quit().catch(() => {});
    await service.kill();
    await xvfb.stop();
    throw error;
  }

  const KeyOf = {
    Enter: Key.ENTER, Tab: Key.TAB, Backspace: Key.BACK_SPACE, End: Key.END, Home: Key.HOME,
    Escape: Key.ESCAPE, Delete: Key.DELETE, Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT,
    ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
  };
  const element = (selector) => driver.findElement(By.css(selector));
  const collected = [];
  const evaluate = (fn, ...args) => driver.executeScript(typeof fn === 'function' ? `return (${fn}).apply(null, arguments)` : fn, ...args);
  const session = {
    problems: collected,
    async goto(address) {
      await session.collect();
      await driver.get(address);
    },
    async reload() {
      await session.collect();
      await driver.navigate().refresh();
    },
    async back() {
      await session.collect();
      await driver.navigate().back();
    },
    evaluate,
    async waitFor(fn, ...args) {
      await driver.wait(async () => Boolean(await evaluate(fn, ...args)), 30_000);
    },
    async focus(selector) { await evaluate((s) => document.querySelector(s).focus(), selector); },
    async click(selector) { await element(selector).click(); },
    async clickAt(x, y) {
      await driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).click().perform();
    },
    async type(text) { await driver.actions().sendKeys(...text).perform(); },
    async press(combo) {
      const parts = combo.split('+').map((k) => KeyOf[k] ?? k.toLowerCase());
      const key = parts.pop();
      let actions = driver.actions();
      for (const modifier of parts) actions = actions.keyDown(modifier);
      actions = actions.sendKeys(key);
      for (const modifier of parts.reverse()) actions = actions.keyUp(modifier);
      await actions.perform();
    },
    // WebKit's element screenshot leaves what was scrolled past black: the
    // element is cut from a screenshot of the viewport instead.
    async screenshot(file, selector) {
      fs.writeFileSync(file, await driver.takeScreenshot(), 'base64');
      if (!selector) return;
      const [x, y, width, height] = await evaluate((sel) => {
        const r = document.querySelector(sel).getBoundingClientRect();
        return [r.x, r.y, r.width, r.height].map((v) => Math.round(v * devicePixelRatio));
      }, selector);
      await run('convert', [file, '-crop', `${width}x${height}+${x}+${y}`, '+repage', file], process.env);
    },
    async pdf() { throw new Error(cannot.pdf.webkit); },
    devtools() { throw new Error(cannot.devtools.webkit); },
    async otherWindow() {
      const mine = await driver.getWindowHandle();
      await driver.switchTo().newWindow('window');
      await driver.close();
      await driver.switchTo().window(mine);
    },
    // What the watcher in the page saw, added to what was collected before.
    async collect() {
      const seen = await evaluate(() => {
        const kept = window.__numchartProblems ?? [];
        window.__numchartProblems = [];
        return kept;
      }).catch(() => []);
      collected.push(...seen);
    },
    async close() {
      await driver.quit().catch(() => {});
      await service.kill();
      await xvfb.stop();
    },
  };
  return session;
}

// --- one session ------------------------------------------------------------

// Opens the page one way ('file' or 'http'). `query` is the address's query
// (a fixed clock unless told otherwise), `hash` its fragment ('#29.12.1975').
// `init` is a function run in the page before its own script (a stand-in for
// a browser dialog or failure the test cannot cause). `wait: false` returns
// before the engine is ready. `width`, `height` and `scale` make the viewport,
// `touch` a touch screen (chromium). `file` is the page opened from disk
// (numchart.html).
//
// The session: open(address?), reload(), back(), evaluate(fn, ...args),
// waitFor(fn, ...args), waitForSelector(selector), focus(selector),
// click(selector), clickAt(x, y), type(text), press('Shift+Tab'),
// screenshot(file, selector?), pdf(file), devtools() (chromium),
// otherWindow(); address, server, engine,
// problems; done() checks that nothing went wrong and closes, close() closes.
export async function openSession(way = 'file', {
  query = `now=${encodeURIComponent(Now)}`, hash = '', init = null, wait = true,
  width = 800, height = 700, scale = 1, touch = false, file = pageFile,
} = {}) {
  const options = { width, height, scale, touch };
  const scripts = [
    ...(engine === 'webkit' ? [scriptOf(watcher), scriptOf(slovakDefault)] : []),
    ...(init ? [scriptOf(init)] : []),
  ];
  const where = await pageAddress(way, query, hash, engine === 'webkit' ? scripts : [], file);
  let driven;
  try {
    driven = engine === 'webkit' ? await seleniumSession(options, where) : await puppeteerSession(options, where, scripts);
  } catch (error) {
    await where.close();
    throw error;
  }
  const s = {
    ...driven,
    engine,
    way,
    address: where.address,
    server: where.server,
    waitForSelector: (selector) => driven.waitFor((sel) => document.querySelector(sel) !== null, selector),
    async open(address = where.address) {
      await driven.goto(address);
      if (wait) await s.waitForSelector('html[data-ready]');
    },
    async assertClean() {
      await driven.collect?.();
      assert.deepEqual(driven.problems, [], 'the page wrote errors, threw or used the network');
    },
    async done() {
      try {
        await s.assertClean();
      } finally {
        await driven.close();
        await where.close();
      }
    },
  };
  try {
    await s.open();
  } catch (error) {
    await driven.close();
    await where.close();
    throw error;
  }
  return s;
}
