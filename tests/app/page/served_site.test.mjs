// The site's server answers as a static host should: the right types
// (application/wasm, so that the engine compiles while it streams in), the
// brotli or gzip form written beside a file as the browser accepts it,
// ranges, and caching headers whose tag spares an unchanged file. No request
// stops it or reaches outside its folder, and a burst of requests is served
// whole. On a small folder of its own, with the compressed forms written as
// scripts/page.sh writes them.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { serveFolder } from '../../../scripts/serve_site.mjs';

/** @type {Record<string, string | Buffer>} */
const files = {
  'index.html': `<!doctype html><title>x</title>${'<p>numchart</p>'.repeat(200)}`,
  'numchart.mjs': `export default 1;${' '.repeat(500)}`,
  'numchart.wasm': Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), Buffer.alloc(2000)]),
  'manifest.webmanifest': JSON.stringify({ name: 'numchart', icons: Array(20).fill({ src: 'icon.png' }) }),
  'icon.png': Buffer.alloc(300, 7),
};
const Secret = 'secret outside the site';

/** @typedef {{ status: number | undefined, headers: http.IncomingHttpHeaders, body: Buffer }} Answer */

/** @param {string} url @param {http.OutgoingHttpHeaders} headers @returns {Promise<Answer>} */
function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (response) => {
      /** @type {Buffer[]} */
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

// A request line sent as it is, bytes and all, which http.get would refuse
// or tidy: the status and the body that came back.
/** @param {string} url @param {string} target @returns {Promise<{ status: number, text: string }>} */
function raw(url, target) {
  const { port } = new URL(url);
  return new Promise((resolve, reject) => {
    const socket = net.connect(Number(port), '127.0.0.1');
    /** @type {Buffer[]} */
    const chunks = [];
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('end', () => {
      const text = Buffer.concat(chunks).toString('latin1');
      resolve({ status: Number(/^HTTP\/1\.1 (\d{3})/.exec(text)?.[1] ?? 0), text });
    });
    socket.on('error', reject);
    socket.write(Buffer.concat([Buffer.from('GET '), Buffer.from(target, 'latin1'),
      Buffer.from(' HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: gzip, br\r\nConnection: close\r\n\r\n')]));
  });
}

/** @type {Record<string, (body: Buffer) => Buffer>} */
const decoders = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, none: (body) => body };

// The site folder, with folders beside it that hold what no request may
// reach; one has a name that begins with the site folder's.
/** @param {(url: string, dir: string) => Promise<void>} check */
async function withSite(check) {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'numchart-served-'));
  const dir = path.join(top, 'site');
  fs.mkdirSync(dir);
  for (const beside of ['outside', 'site-private']) {
    fs.mkdirSync(path.join(top, beside));
    fs.writeFileSync(path.join(top, beside, 'secret.txt'), Secret);
  }
  for (const [name, content] of Object.entries(files)) {
    fs.writeFileSync(path.join(dir, name), content);
    if (name.endsWith('.png')) continue;
    fs.writeFileSync(path.join(dir, `${name}.br`), zlib.brotliCompressSync(content));
    fs.writeFileSync(path.join(dir, `${name}.gz`), zlib.gzipSync(content, { level: 9 }));
  }
  const server = await serveFolder(dir);
  try {
    await check(server.url, dir);
  } finally {
    await server.close();
    fs.rmSync(top, { recursive: true, force: true });
  }
}

test('types, and the brotli or gzip form as the browser accepts it', () => withSite(async (url) => {
  // [file, Accept-Encoding, encoding sent, type]
  const cases = [
    ['', 'gzip, deflate, br', 'br', 'text/html;charset=utf-8'],
    ['index.html', 'gzip, deflate', 'gzip', 'text/html;charset=utf-8'],
    ['index.html', 'br;q=0, gzip', 'gzip', 'text/html;charset=utf-8'],
    ['index.html', 'br;q=0, gzip;q=0', 'none', 'text/html;charset=utf-8'],
    ['index.html', '', 'none', 'text/html;charset=utf-8'],
    ['numchart.mjs', 'br', 'br', 'text/javascript'],
    ['numchart.wasm', 'gzip, br', 'br', 'application/wasm'],
    ['numchart.wasm', 'identity', 'none', 'application/wasm'],
    ['manifest.webmanifest', 'gzip', 'gzip', 'application/manifest+json'],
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

test('every answer is checked again, an unchanged file costs a 304, and ranges are served', () => withSite(async (url) => {
  const first = await get(`${url}numchart.wasm`, { 'accept-encoding': 'br' });
  assert.equal(first.headers['cache-control'], 'no-cache');
  assert.equal(first.headers.vary, 'Accept-Encoding');
  assert.match(first.headers.etag ?? '', /^(W\/)?"[^"]+"$/);
  const again = await get(`${url}numchart.wasm`, { 'accept-encoding': 'br', 'if-none-match': first.headers.etag });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  // Another encoding is another body: its tag differs, so the old one does not match.
  const plain = await get(`${url}numchart.wasm`, { 'if-none-match': first.headers.etag });
  assert.equal(plain.status, 200);
  assert.notEqual(plain.headers.etag, first.headers.etag);
  const part = await get(`${url}numchart.wasm`, { range: 'bytes=1-3' });
  assert.equal(part.status, 206);
  assert.equal(part.headers['content-range'], `bytes 1-3/${files['numchart.wasm'].length}`);
  assert.equal(part.body.toString('latin1'), 'asm');
  assert.equal((await get(`${url}missing.js`)).status, 404);
}));

// Each row is a request that must get a 4xx and nothing from outside the
// folder; the server answers the page afterwards. A link that stays inside
// the folder is served, so that the check is seen to refuse only what leaves.
test('no request stops the server or reaches outside its folder', () => withSite(async (url, dir) => {
  fs.symlinkSync('../outside/secret.txt', path.join(dir, 'pw.html'));
  fs.symlinkSync('../outside/secret.txt', path.join(dir, 'pw.txt'));
  fs.symlinkSync('../site-private/secret.txt', path.join(dir, 'private.txt'));
  fs.symlinkSync('../site-private', path.join(dir, 'private'));
  fs.symlinkSync('../outside', path.join(dir, 'out'));
  fs.symlinkSync(path.join(dir, '..', 'outside', 'secret.txt'), path.join(dir, 'abs.txt'));
  fs.writeFileSync(path.join(dir, 'plain.txt'), 'plain');
  fs.symlinkSync('../outside/secret.txt', path.join(dir, 'plain.txt.br'));
  fs.symlinkSync('numchart.mjs', path.join(dir, 'inside.mjs'));
  const requests = [
    ['a NUL, encoded', '/a%00b'],
    ['a NUL, as it is', '/a\0b'],
    ['a climb', '/../outside/secret.txt'],
    ['an encoded climb', '/%2e%2e/outside/secret.txt'],
    ['an encoded climb with encoded slashes', '/..%2foutside%2fsecret.txt'],
    ['a double-encoded climb', '/%252e%252e/outside/secret.txt'],
    ['a double-encoded climb with slashes', '/%252e%252e%252foutside%252fsecret.txt'],
    ['backslashes', '/..\\outside\\secret.txt'],
    ['encoded backslashes', '/..%5coutside%5csecret.txt'],
    ['a malformed escape', '/%E0%A4%A'],
    ['a very long name', `/${'a'.repeat(5000)}.html`],
    ['a very long path', `/${'a/'.repeat(4000)}index.html`],
    ['a longer path than any header may be', `/${'a'.repeat(70000)}`],
    ['a link out of the folder', '/pw.html'],
    ['a link out of the folder, by its short name', '/pw'],
    ['a linked folder out of the folder', '/out/secret.txt'],
    ['an absolute link out of the folder', '/abs.txt'],
    ['a compressed form that links out of the folder', '/plain.txt'],
    ['a link out of the folder, percent-encoded', '/p%77.txt'],
    ['a link out of the folder, percent-encoded, by its short name', '/p%77'],
    ['a link into a folder beside whose name begins with the site\'s', '/private.txt'],
    ['a linked folder beside whose name begins with the site\'s', '/private/secret.txt'],
  ];
  for (const [what, target] of requests) {
    const answer = await raw(url, target);
    assert.ok(answer.status >= 400 && answer.status < 500, `${what}: ${answer.status} ${answer.text.slice(0,300)}`);
    assert.ok(!answer.text.includes(Secret), `${what}: the secret came back`);
  }
  const inside = await get(`${url}inside.mjs`);
  assert.equal(inside.status, 200);
  assert.equal(inside.body.toString(), files['numchart.mjs']);
  assert.equal((await get(url)).status, 200);
}));

// A build writes a new file and renames it over the old one. A request under
// way gets the old file whole; the next one the new file, with a new tag.
test('a file replaced while it is being served', () => withSite(async (url, dir) => {
  const file = path.join(dir, 'big.wasm');
  const old = crypto.randomBytes(4 << 20);
  const fresh = crypto.randomBytes((4 << 20) + 1);
  fs.writeFileSync(file, old);
  /** @type {{ headers: http.IncomingHttpHeaders, body: Buffer }} */
  const served = await new Promise((resolve, reject) => {
    http.get(`${url}big.wasm`, (response) => {
      // The headers come with the first bytes, so the file is open by now.
      fs.writeFileSync(`${file}.new`, fresh);
      fs.renameSync(`${file}.new`, file);
      /** @type {Buffer[]} */
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
  assert.equal(Number(served.headers['content-length']), old.length);
  assert.ok(served.body.equals(old), 'the old file, whole');
  const next = await get(`${url}big.wasm`, { 'if-none-match': served.headers.etag });
  assert.equal(next.status, 200);
  assert.notEqual(next.headers.etag, served.headers.etag);
  assert.ok(next.body.equals(fresh), 'the new file');
}));

test('a burst of parallel requests is served whole', () => withSite(async (url) => {
  const agent = new http.Agent({ keepAlive: false, maxSockets: Infinity });
  const names = Object.keys(files);
  const encodings = ['br', 'gzip', 'identity'];
  const answers = await Promise.all(Array.from({ length: 300 }, (_, i) => {
    const name = names[i % names.length];
    const encoding = encodings[i % encodings.length];
    return /** @type {Promise<{ name: string, response: http.IncomingMessage, body: Buffer }>} */ (new Promise((resolve, reject) => {
      http.get(url + name, { agent, headers: { 'accept-encoding': encoding } }, (response) => {
        /** @type {Buffer[]} */
        const chunks = [];
        response.on('data', (chunk) => chunks.push(chunk));
        response.on('end', () => resolve({ name, response, body: Buffer.concat(chunks) }));
      }).on('error', reject);
    }));
  }));
  agent.destroy();
  for (const { name, response, body } of answers) {
    assert.equal(response.statusCode, 200, name);
    const decode = decoders[String(response.headers['content-encoding'] ?? 'none')];
    assert.deepEqual(decode(body), Buffer.from(files[name]), name);
  }
}));
