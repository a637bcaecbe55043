// The page's content policy keeps what it holds (the clients above all) on
// the device: a request to another origin is refused by the browser itself,
// from the one file and from the site, and the site's server sends the same
// policy as a header, with no referrer and no sniffing. The negative
// control: the same page without its policy reaches the other server.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { test } from 'node:test';
import { Ways, session, tempDir } from './browser.mjs';
import { pageFile, siteDir } from './session.mjs';
import { declaredPolicy, serveFolder } from '../../../scripts/serve_site.mjs';

// Another origin: a server on 127.0.0.1 that counts what reaches it.
async function otherServer() {
  let reached = 0;
  /** @type {(why: string) => void} */
  let firstRequest = () => {};
  /** @type {Promise<string>} */
  const reachedOnce = new Promise((resolve) => { firstRequest = resolve; });
  const server = http.createServer((request, response) => {
    reached += 1;
    firstRequest('the request reached the other server');
    response.writeHead(200, { 'access-control-allow-origin': '*' }).end('x');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(undefined)));
  const { port } = /** @type {import('node:net').AddressInfo} */ (server.address());
  return {
    url: `http://127.0.0.1:${port}/klient?meno=Jana`,
    reached: () => reached,
    reachedOnce,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
  };
}

// A fetch to `url` from the page: whether it came back and, unless
// `refusal` is false, the directive that refused it, once the browser has
// said so.
/**
 * @param {import('./session.mjs').Session} s
 * @param {string} url
 * @returns {Promise<{ outcome: string, directive: string }>}
 */
const tryFetch = (s, url, refusal = true) => s.evaluate((/** @type {string} */ address, /** @type {boolean} */ waitForRefusal) => {
  const refused = waitForRefusal
    ? new Promise((resolve) => addEventListener('securitypolicyviolation', (event) => resolve(event.violatedDirective)))
    : Promise.resolve('');
  const fetched = fetch(address).then(() => 'reached', () => 'failed');
  return Promise.all([fetched, refused]).then(([outcome, directive]) => ({ outcome, directive }));
}, url, refusal);

for (const way of Ways) {
  test(`${way}: a request to another origin is refused by the page's own policy`, async () => {
    const other = await otherServer();
    const s = await session(way);
    try {
      // Whichever comes first: the page's refusal, or the other server asked.
      assert.deepEqual(await Promise.race([tryFetch(s, other.url), other.reachedOnce]), { outcome: 'failed', directive: 'connect-src' });
      assert.equal(other.reached(), 0, 'the request left the page');
      // Refused, as this test meant: nothing else went wrong.
      await s.collect?.();
      assert.ok(s.problems.every((problem) => /refused|Content Security Policy|Fetch API|Failed to fetch|NetworkError|network: .*klient/.test(problem)),
        s.problems.join('; '));
      s.problems.length = 0;
    } finally {
      await s.close();
      await other.close();
    }
  });
}

test('without its policy the same page reaches the other server (the control)', async () => {
  const work = tempDir('policy');
  const other = await otherServer();
  const copy = path.join(work, 'numchart.html');
  fs.writeFileSync(copy, fs.readFileSync(pageFile, 'utf8').replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\n/, ''));
  const s = await session('file', { file: copy });
  try {
    await tryFetch(s, other.url, false);
    assert.ok(other.reached() > 0, 'the request never reached the other server');
    s.problems.length = 0;
  } finally {
    await s.close();
    await other.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test('the site is served with its policy, no referrer and no sniffing', async () => {
  const site = await serveFolder(siteDir);
  try {
    const policy = declaredPolicy(siteDir) ?? '';
    assert.match(policy, /^default-src 'none'; script-src 'self' /);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|https?:|\*/);
    for (const file of ['', 'index.html', 'numchart.mjs', 'numchart.wasm', 'sw.js', 'manifest.webmanifest']) {
      const response = await fetch(new URL(file, site.url));
      assert.equal(response.status, 200, file);
      assert.equal(response.headers.get('content-security-policy'), policy, file);
      assert.equal(response.headers.get('referrer-policy'), 'no-referrer', file);
      assert.equal(response.headers.get('x-content-type-options'), 'nosniff', file);
    }
  } finally {
    await site.close();
  }
});
