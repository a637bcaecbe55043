// Served over HTTP the page is installable (its manifest and icon) and,
// after the first visit, works with the server gone: its service worker
// keeps everything it needs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { rowShown, session, typeInto } from './browser.mjs';

test('installable, then reloaded and used with the server stopped', async () => {
  const s = await session('http');
  try {
    const { page } = s;
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const cdp = await s.context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);

    await s.server.close();  // closing it again at the end does nothing
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    await typeInto(page, 'Input1', '29');
    await typeInto(page, 'Input2', '12');
    await typeInto(page, 'Input3', '1975');
    await page.keyboard.press('Enter');
    assert.equal(await rowShown(page), 'chart');
    assert.match(await page.evaluate(() => document.querySelector('#Image svg').textContent), /29\.12\.1975/);
  } finally {
    await s.done();
  }
});
