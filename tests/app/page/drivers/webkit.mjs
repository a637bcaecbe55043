// WebKitGTK's MiniBrowser under an Xvfb of the session's own, through
// selenium-webdriver and /usr/bin/WebKitWebDriver (classic WebDriver).
// Classic WebDriver has neither scripts that run before the page's own nor
// console events: the page is opened from a copy whose head starts with a
// watcher (in_page.mjs), and collect() gathers what it recorded.
import fs from 'node:fs';
import { cannot } from '../engines.mjs';
import { Locale } from './driver.mjs';
import { focusWindow, run, startXvfb } from './xvfb.mjs';

const MiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

/**
 * The browser under its own X server, not yet at an address. An opening
 * that fails stops all that it started: the browser, its driver and Xvfb.
 * @param {import('./driver.mjs').ViewOptions} options
 * @returns {Promise<import('./driver.mjs').Driven>}
 */
export async function webkitSession(options) {
  const { Builder, By, Key } = await import('selenium-webdriver');
  const { default: remote } = await import('selenium-webdriver/remote/index.js');
  const xvfb = await startXvfb();
  /** @type {{ start(): Promise<string>, kill(): Promise<void> } | null} */
  let service = null;
  /** @type {import('selenium-webdriver').WebDriver | null} */
  let started = null;
  /** @type {import('selenium-webdriver').WebDriver} */
  let driver;
  try {
    const env = { ...process.env, ...Locale, DISPLAY: xvfb.display, GDK_SCALE: String(options.scale) };
    const built = new remote.DriverService.Builder('/usr/bin/WebKitWebDriver')
      .setLoopback(true).setEnvironment(env).build();
    service = built;
    const url = await built.start();
    started = await new Builder().usingServer(url).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: MiniBrowser, args: ['--automation'] },
    }).build();
    driver = started;
    // The window's size less what its frame takes is the viewport asked for.
    await driver.manage().window().setRect({ width: options.width, height: options.height });
    const inner = await driver.executeScript('return [innerWidth, innerHeight]');
    await driver.manage().window().setRect({
      width: 2 * options.width - inner[0], height: 2 * options.height - inner[1],
    });
    await focusWindow('MiniBrowser', xvfb.display);
  } catch (error) {
    await started?.quit().catch(() => {});
    await service?.kill();
    await xvfb.stop();
    throw error;
  }

  /** @type {Record<string, string>} */
  const KeyOf = {
    Enter: Key.ENTER, Tab: Key.TAB, Backspace: Key.BACK_SPACE, End: Key.END, Home: Key.HOME,
    Escape: Key.ESCAPE, Delete: Key.DELETE, Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT,
    ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
  };
  /** @param {string} selector */
  const element = (selector) => driver.findElement(By.css(selector));
  /** @type {string[]} */
  const collected = [];
  /** @type {import('./driver.mjs').Driven['evaluate']} */
  const evaluate = (fn, ...args) =>
    driver.executeScript(typeof fn === 'function' ? `return (${fn}).apply(null, arguments)` : fn, ...args);
  /** @type {import('./driver.mjs').Driven} */
  const session = {
    problems: collected,
    async goto(address) {
      await collect();
      await driver.get(address);
    },
    async reload() {
      await collect();
      await driver.navigate().refresh();
    },
    async back() {
      await collect();
      await driver.navigate().back();
    },
    evaluate,
    async waitFor(fn, ...args) {
      await driver.wait(async () => Boolean(await evaluate(fn, ...args)), 30_000);
    },
    async focus(selector) { await evaluate((/** @type {string} */ s) => /** @type {HTMLElement | null} */ (document.querySelector(s))?.focus(), selector); },
    async click(selector) { await element(selector).click(); },
    async clickAt(x, y) {
      await driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).click().perform();
    },
    async drag(from, to) {
      const at = (/** @type {{ x: number, y: number }} */ p) => ({ x: Math.round(p.x), y: Math.round(p.y), origin: /** @type {const} */ ('viewport') });
      await driver.actions().move(at(from)).press().move(at(to)).release().perform();
    },
    async type(text) { await driver.actions().sendKeys(...text).perform(); },
    async press(combo) {
      const parts = combo.split('+').map((k) => KeyOf[k] ?? k.toLowerCase());
      const key = /** @type {string} */ (parts.pop());
      let actions = driver.actions();
      for (const modifier of parts) actions = actions.keyDown(modifier);
      actions = actions.sendKeys(key);
      for (const modifier of parts.reverse()) actions = actions.keyUp(modifier);
      await actions.perform();
    },
    // As at the start: the window's size less what its frame takes.
    async resize(width, height) {
      await driver.manage().window().setRect({ width, height });
      const inner = await driver.executeScript('return [innerWidth, innerHeight]');
      await driver.manage().window().setRect({ width: 2 * width - inner[0], height: 2 * height - inner[1] });
    },
    async keyDown(key) { await driver.actions().keyDown(KeyOf[key] ?? key).perform(); },
    async keyUp(key) { await driver.actions().keyUp(KeyOf[key] ?? key).perform(); },
    // WebKit's element screenshot leaves what was scrolled past black: the
    // element is cut from a screenshot of the viewport instead.
    async screenshot(file, selector) {
      fs.writeFileSync(file, await driver.takeScreenshot(), 'base64');
      if (!selector) return;
      const [x, y, width, height] = await evaluate((/** @type {string} */ sel) => {
        const element = document.querySelector(sel);
        if (!element) throw new Error(`no ${sel} to take`);
        const r = element.getBoundingClientRect();
        return [r.x, r.y, r.width, r.height].map((v) => Math.round(v * devicePixelRatio));
      }, selector);
      await run('convert', [file, '-crop', `${width}x${height}+${x}+${y}`, '+repage', file], process.env);
    },
    async pdf() { throw new Error(cannot.pdf.webkit); },
    async devtools() { throw new Error(cannot.devtools.webkit); },
    async otherWindow() {
      const mine = await driver.getWindowHandle();
      await driver.switchTo().newWindow('window');
      await driver.close();
      await driver.switchTo().window(mine);
    },
    collect,
    async close() {
      await driver.quit().catch(() => {});
      await service?.kill();
      await xvfb.stop();
    },
  };
  // What the watcher in the page saw, added to what was collected before.
  async function collect() {
    const seen = await evaluate(() => {
      const kept = window.__numchartProblems ?? [];
      window.__numchartProblems = [];
      return kept;
    }).catch(() => []);
    collected.push(...seen);
  }
  return session;
}
