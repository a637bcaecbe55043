// Served over HTTP the page is installable (its manifest and icon) and,
// after the first visit, works with the server gone: its service worker
// keeps everything it needs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chartOf, chartText, rowShown, session, unable } from './browser.mjs';

test('installable, then reloaded and used with the server stopped', async (t) => {
  const s = await session('http');
  try {
    await s.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await s.waitFor(() => navigator.serviceWorker.controller !== null);
    if (unable('installability')) {
      t.diagnostic(`installability not asked: ${unable('installability')}`);
    } else {
      const cdp = await s.devtools();
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
    }

    await s.server.close();  // closing it again at the end does nothing
    await s.reload();
    await s.waitForSelector('html[data-ready]');
    await chartOf(s, '29', '12', '1975');
    assert.equal(await rowShown(s), 'chart');
    assert.match(await chartText(s), /29\.12\.1975/);
  } finally {
    await s.done();
  }
});
