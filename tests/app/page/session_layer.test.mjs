// The session layer itself, in each engine: a request to another origin is
// seen even when its address starts with the page's own origin, and an
// opening that fails after the browser has started leaves nothing behind.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { engine, session } from './browser.mjs';
import { siteDir } from './session.mjs';
import { serveFolder } from '../../../scripts/serve_site.mjs';
import { puppeteerSession } from './drivers/puppeteer.mjs';
import { webkitSession } from './drivers/webkit.mjs';

test('a request to http://ORIGIN@elsewhere is a request beyond the page', async () => {
  const other = await serveFolder(siteDir);
  const s = await session('http');
  try {
    // The page's own origin, then another server's: 127.0.0.1:OWN is its user and password.
    const elsewhere = `${s.server?.url.replace(/\/$/, '')}@${other.url.replace(/^http:\/\//, '')}icon-192.png`;
    // Loaded or refused (chromium takes no credentials in a picture's address), it was asked for.
    await s.evaluate((address) => new Promise((resolve) => {
      const picture = new Image();
      picture.onload = () => resolve(null);
      picture.onerror = () => resolve(null);
      picture.src = address;
    }), elsewhere);
    await s.collect?.();
    // Asked for, or refused by the page's content policy first: each
    // problem names the other server.
    const hosts = s.problems.map((problem) => new URL(/https?:\/\/[^\s'"]+/.exec(problem)?.[0] ?? 'none:').host);
    assert.ok(hosts.length > 0, 'nothing was reported: ' + JSON.stringify(s.problems));
    assert.deepEqual([...new Set(hosts)], [new URL(other.url).host], s.problems.join('; '));
    s.problems.length = 0;
  } finally {
    await s.close();
    await other.close();
  }
});

// The processes below this one, by pid.
function descendants() {
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid='], { encoding: 'utf8' }).trim().split('\n')
    .map((row) => row.trim().split(/\s+/).map(Number));
  const below = new Set([process.pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, ppid] of rows) {
      if (below.has(ppid) && !below.has(pid)) {
        below.add(pid);
        grown = true;
      }
    }
  }
  below.delete(process.pid);
  return [...below].filter((pid) => {
    try {
      return !fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').startsWith('ps\0');
    } catch {
      return false;
    }
  });
}

test('an opening that fails after the browser has started closes the browser, its driver and X server, and the profile', async () => {
  const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'numchart-opening-'));
  const tmpdir = process.env.TMPDIR;
  process.env.TMPDIR = temp;
  try {
    const before = descendants();
    const view = { width: 800, height: 700, scale: 1, touch: false };
    // Past the browser's start: an address that is none, a window size that is none.
    const opening = engine === 'webkit' ? webkitSession({ ...view, width: -1 }) : puppeteerSession(view, 'no address', []);
    await assert.rejects(opening);
    // Those of an earlier session may still be ending: only new ones count.
    assert.deepEqual(descendants().filter((pid) => !before.includes(pid)), [], 'the processes it started');
    assert.deepEqual(fs.readdirSync(temp), [], 'the folders it made');
  } finally {
    if (tmpdir === undefined) delete process.env.TMPDIR;
    else process.env.TMPDIR = tmpdir;
    fs.rmSync(temp, { recursive: true, force: true });
  }
});
