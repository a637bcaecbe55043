// Served over HTTP with its service worker in control, the page is
// installable as the browser judges it: no installability error, and a
// manifest without errors.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { session, unable } from './browser.mjs';

test('installable, its manifest without errors', { skip: unable('installability') ?? false }, async () => {
  const s = await session('http');
  try {
    await s.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await s.waitFor(() => navigator.serviceWorker.controller !== null);
    const cdp = await s.devtools();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
  } finally {
    await s.done();
  }
});
