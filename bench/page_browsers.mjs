// The browsers the page's benchmark drives, each behind the same four
// steps: open an address, evaluate in the page, wait for a condition, press
// Enter in a field. Chromium and Firefox ESR through puppeteer-core
// (Firefox over WebDriver BiDi), from Debian's packages; no browser is
// downloaded.
import fs from 'node:fs';
import path from 'node:path';

const ChromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];
const Viewport = { width: 800, height: 700 };

async function puppeteerBrowser(name, work) {
  const { default: puppeteer } = await import('puppeteer-core');
  const userDataDir = path.join(work, 'profile');
  fs.mkdirSync(userDataDir);
  const browser = await puppeteer.launch(name === 'chromium'
    ? { executablePath: '/usr/bin/chromium', headless: true, userDataDir, args: ChromiumFlags, defaultViewport: Viewport }
    : { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, userDataDir, defaultViewport: Viewport });
  return {
    async open(url) {
      const page = await browser.newPage();
      await page.goto(url);
      return {
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitFor: (fn) => page.waitForFunction(fn, { polling: 'raf' }),
        async pressEnter(id) {
          await page.focus(`#${id}`);
          await page.keyboard.press('Enter');
        },
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

export async function openBrowser(name, work) {
  if (name === 'chromium' || name === 'firefox') return puppeteerBrowser(name, work);
  throw new Error(`no driver for ${name} here`);
}
