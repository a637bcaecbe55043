// Served over HTTP the page is installable (its manifest and icon) and,
// after the first visit, works with the server gone: its service worker
// keeps everything it needs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chartOf, chartText, rowShown, session } from './browser.mjs';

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
    await chartOf(page, '29', '12', '1975');
    assert.equal(await rowShown(page), 'chart');
    assert.match(await chartText(page), /29\.12\.1975/);
  } finally {
    await s.done();
  }
});
