// A small static file server for the page's site folder, on 127.0.0.1 at a
// port the system picks, serving as any static host should: the types
// (application/wasm for the engine, so that it compiles while it streams
// in), brotli or gzip as the browser accepts them, and caching headers. The
// files keep their names from one build to the next, so every answer may be
// kept but is checked again (no-cache and an ETag: an unchanged file costs a
// 304). Used by `scripts/page.sh --serve`, by the page's tests and by its
// benchmarks.
//   node scripts/serve_site.mjs DIR   prints the address and serves until stopped
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
};
// PNG is compressed already.
const uncompressed = new Set(['.png']);

const compressors = {
  br: (data) => zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length } }),
  gzip: (data) => zlib.gzipSync(data, { level: 9 }),
};

// The encoding to send: brotli before gzip, each only where the browser
// takes it (a q of 0 refuses it).
export function chooseEncoding(acceptEncoding = '') {
  const accepted = new Map();
  for (const item of acceptEncoding.split(',')) {
    const [name, ...params] = item.trim().toLowerCase().split(';');
    const q = params.map((p) => /^\s*q=([0-9.]+)\s*$/.exec(p)).find(Boolean);
    if (name) accepted.set(name, q ? Number(q[1]) : 1);
  }
  const takes = (name) => (accepted.get(name) ?? accepted.get('*') ?? 0) > 0;
  return ['br', 'gzip'].find(takes) ?? null;
}

// A file's bytes with their tag; its compressed forms are added as they are asked for.
const fileEntry = (key, data) =>
  ({ key, data, etag: `"${crypto.createHash('sha256').update(data).digest('base64url').slice(0, 22)}"`, forms: {} });

// `transform(file, data)`, if given, may change a file's bytes on their way out.
export function serveFolder(folder, { transform } = {}) {
  const root = path.resolve(folder);
  // Each file as served, made once while it is unchanged.
  const kept = new Map();
  const filed = (file, stat, data) => {
    const key = `${stat.mtimeMs}\0${stat.size}`;
    if (kept.get(file)?.key !== key) kept.set(file, fileEntry(key, transform ? transform(file, data) : data));
    return kept.get(file);
  };
  const server = http.createServer((request, response) => {
    let file;
    try {
      file = path.join(root, decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    if (file === root || file.endsWith(path.sep)) file = path.join(file, 'index.html');
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404, { 'content-type': 'text/plain' }).end('not found');
        return;
      }
      let entry;
      try {
        entry = filed(file, fs.statSync(file), data);
      } catch {
        response.writeHead(404, { 'content-type': 'text/plain' }).end('not found');
        return;
      }
      const extension = path.extname(file);
      const encoding = uncompressed.has(extension) ? null : chooseEncoding(request.headers['accept-encoding']);
      // Each encoding of a file is a body of its own, with a tag of its own.
      const etag = encoding ? `${entry.etag.slice(0, -1)}-${encoding}"` : entry.etag;
      const headers = { 'content-type': types[extension] ?? 'application/octet-stream', 'cache-control': 'no-cache', etag };
      if (!uncompressed.has(extension)) headers.vary = 'accept-encoding';
      if (request.headers['if-none-match'] === etag) {
        response.writeHead(304, headers).end();
        return;
      }
      let body = entry.data;
      if (encoding) {
        body = entry.forms[encoding] ??= compressors[encoding](entry.data);
        headers['content-encoding'] = encoding;
      }
      headers['content-length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node scripts/serve_site.mjs DIR');
    process.exit(64);
  }
  const { url } = await serveFolder(folder);
  console.log(`numchart: serving ${folder} at ${url} (Ctrl+C stops)`);
}
