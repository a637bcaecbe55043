// A small static file server for the page's site folder, on 127.0.0.1 at a
// port the system picks. sirv serves the files: paths, types, ranges, the
// tags of conditional requests, and the brotli and gzip forms that
// scripts/page.sh writes beside each file (no request compresses anything).
// Ours are only what sirv does not know: every answer is checked again
// (no-cache: the files keep their names from one build to the next), the
// encoding goes by the browser's q values, no link leads out of the folder,
// and the tests' page stand-ins; every answer carries the page's content
// policy (the one its index.html declares), no referrer and no sniffing. Used by `scripts/web.sh --serve`, by the
// page's tests and by its benchmarks.
//   node scripts/serve_site.mjs DIR   prints the address and serves until stopped
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import sirv from 'sirv';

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

// The request's path as sirv reads it: the address before its query,
// percent-decoded once where that decodes.
function requestPath(url) {
  const pathname = url.split(/[?#]/, 1)[0];
  try {
    return decodeURI(pathname);
  } catch {
    return pathname;
  }
}

// The files that sirv may answer a path with: the file, its .html, or the
// folder's index.html, each plain or in a compressed form.
function answering(root, pathname) {
  const base = path.join(root, pathname.replace(/\/+$/, ''));
  return [base, `${base}.html`, path.join(base, 'index.html')].flatMap((file) => [file, `${file}.br`, `${file}.gz`]);
}

// sirv follows links: one in the folder that leads out of it would be served.
function leavesFolder(realRoot, file) {
  let real;
  try {
    real = fs.realpathSync(file);
  } catch {
    return false;  // nothing there to serve
  }
  return real !== realRoot && !real.startsWith(realRoot + path.sep);
}

// The content policy that the folder's page declares in its meta element;
// none for a folder without one.
export function declaredPolicy(root) {
  try {
    const page = fs.readFileSync(path.join(root, 'index.html'), 'utf8');
    return /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(page)?.[1] ?? null;
  } catch {
    return null;
  }
}

// `transform(file, data)`, if given, may change the bytes of a page (.html)
// on their way out: the tests' stand-ins for what a driver cannot inject.
export function serveFolder(folder, { transform } = {}) {
  const root = path.resolve(folder);
  const realRoot = fs.realpathSync(root);
  const policy = declaredPolicy(root);
  const files = sirv(root, { dev: true, etag: true, brotli: true, gzip: true, extensions: ['html'], dotfiles: false });

  const isFile = (name) => {
    try {
      return fs.statSync(name).isFile();
    } catch {
      return false;
    }
  };
  const standIn = (pathname, response) => {
    const file = [path.join(root, pathname), path.join(root, pathname, 'index.html')]
      .find((name) => name.endsWith('.html') && isFile(name));
    if (!file) return false;
    const body = transform(file, fs.readFileSync(file));
    // A stand-in's own scripts come before its policy's meta element, which
    // keeps its policy: the header would refuse them.
    response.removeHeader('content-security-policy');
    response.writeHead(200, { 'content-type': 'text/html;charset=utf-8', 'cache-control': 'no-store', 'content-length': body.length });
    response.end(body);
    return true;
  };

  const server = http.createServer((request, response) => {
    try {
      if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { allow: 'GET, HEAD' }).end();
        return;
      }
      if (policy) response.setHeader('content-security-policy', policy);
      response.setHeader('referrer-policy', 'no-referrer');
      response.setHeader('x-content-type-options', 'nosniff');
      const pathname = requestPath(request.url);
      if (answering(root, pathname).some((file) => leavesFolder(realRoot, file))) {
        response.writeHead(404).end();
        return;
      }
      if (transform && standIn(pathname, response)) return;
      // sirv takes any "br" or "gzip" in the header, even one refused by its q.
      request.headers['accept-encoding'] = chooseEncoding(request.headers['accept-encoding']) ?? 'identity';
      files(request, response);
    } catch (error) {
      // A fault of ours answers this request, not the server's end.
      console.error(`numchart: ${request.url}: ${error}`);
      if (!response.headersSent) response.writeHead(500);
      response.end();
    }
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
