// Served over HTTP the page has its home-screen icons and, after the first
// visit, works with the server gone: its service worker keeps everything it
// needs. Installable as the browser judges it: installable.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { chartOf, chartText, expectEngineCannotLoad, rowShown, session } from './browser.mjs';
import { siteDir } from './session.mjs';

test('icons for a home screen, then reloaded and used with the server stopped', async () => {
  const s = await session('http');
  try {
    await s.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await s.waitFor(() => navigator.serviceWorker.controller !== null);

    // On a home screen: PNG icons of 192 and 512 pixels, one maskable, the
    // icon for Apple's home screen, and the theme colour.
    const icons = await s.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      if (!(link instanceof HTMLLinkElement)) throw new Error('no manifest linked');
      /** @type {{ icons: { src: string, sizes: string, type: string, purpose: string }[] }} */
      const manifest = await (await fetch(link.href)).json();
      const sizes = [];
      for (const icon of manifest.icons.filter((i) => i.type === 'image/png')) {
        const picture = await createImageBitmap(await (await fetch(icon.src)).blob());
        sizes.push([icon.sizes, icon.purpose, `${picture.width}x${picture.height}`]);
      }
      return {
        sizes,
        apple: document.querySelector('link[rel="apple-touch-icon"]')?.getAttribute('href'),
        theme: document.querySelector('meta[name="theme-color"]')?.getAttribute('content'),
      };
    });
    assert.deepEqual(icons.sizes, [['192x192', 'any', '192x192'], ['512x512', 'maskable', '512x512']]);
    assert.equal(icons.apple, 'icon-192.png');
    assert.equal(icons.theme, '#f0f0f0');

    assert.ok(s.server, 'opened from a server');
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

// Its engine stays in files beside it, which browsers do not import from
// disk: the page says so instead of failing in the console.
test('the site opened from disk asks for no manifest nor engine, and says the engine cannot load', async () => {
  const s = await session('file', { file: path.join(siteDir, 'index.html'), wait: false });
  try {
    await expectEngineCannotLoad(s);
    assert.equal(await s.evaluate(() => document.querySelector('link[rel="manifest"]') === null), true);
  } finally {
    await s.done();
  }
});
