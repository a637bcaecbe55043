// The site's server answers as a static host should: the right types
// (application/wasm, so that the engine compiles while it streams in),
// brotli or gzip as the browser accepts them, and caching headers whose tag
// spares an unchanged file. On a small folder of its own.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { serveFolder } from '../../../scripts/serve_site.mjs';

const files = {
  'index.html': `<!doctype html><title>x</title>${'<p>numchart</p>'.repeat(200)}`,
  'numchart.mjs': `export default 1;${' '.repeat(500)}`,
  'numchart.wasm': Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), Buffer.alloc(2000)]),
  'icon.png': Buffer.alloc(300, 7),
};

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const decoders = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, none: (body) => body };

async function withSite(check) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numchart-served-'));
  for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), content);
  const server = await serveFolder(dir);
  try {
    await check(server.url);
  } finally {
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test('types, and brotli or gzip as the browser accepts them', () => withSite(async (url) => {
  // [file, Accept-Encoding, encoding sent, type]
  const cases = [
    ['', 'gzip, deflate, br', 'br', 'text/html; charset=utf-8'],
    ['index.html', 'gzip, deflate', 'gzip', 'text/html; charset=utf-8'],
    ['index.html', 'br;q=0, gzip', 'gzip', 'text/html; charset=utf-8'],
    ['index.html', '', 'none', 'text/html; charset=utf-8'],
    ['numchart.mjs', 'br', 'br', 'text/javascript; charset=utf-8'],
    ['numchart.wasm', 'gzip, br', 'br', 'application/wasm'],
    ['numchart.wasm', 'identity', 'none', 'application/wasm'],
    ['icon.png', 'gzip, br', 'none', 'image/png'],
  ];
  for (const [file, accept, encoding, type] of cases) {
    const what = `${file || '/'} with '${accept}'`;
    const answer = await get(url + file, { 'accept-encoding': accept });
    assert.equal(answer.status, 200, what);
    assert.equal(answer.headers['content-type'], type, what);
    assert.equal(answer.headers['content-encoding'] ?? 'none', encoding, what);
    assert.equal(Number(answer.headers['content-length']), answer.body.length, what);
    assert.deepEqual(decoders[encoding](answer.body), Buffer.from(files[file || 'index.html']), what);
    if (encoding !== 'none') assert.ok(answer.body.length < files[file || 'index.html'].length, `${what}: smaller`);
  }
}));

test('every answer is checked again, and an unchanged file costs a 304', () => withSite(async (url) => {
  const first = await get(`${url}numchart.wasm`, { 'accept-encoding': 'br' });
  assert.equal(first.headers['cache-control'], 'no-cache');
  assert.equal(first.headers.vary, 'accept-encoding');
  assert.match(first.headers.etag, /^"[^"]+"$/);
  const again = await get(`${url}numchart.wasm`, { 'accept-encoding': 'br', 'if-none-match': first.headers.etag });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  // Another encoding is another body: its tag differs, so the old one does not match.
  const plain = await get(`${url}numchart.wasm`, { 'if-none-match': first.headers.etag });
  assert.equal(plain.status, 200);
  assert.notEqual(plain.headers.etag, first.headers.etag);
  assert.equal((await get(`${url}missing.js`)).status, 404);
}));
