// Writes the page as one HTML file: the ES modules of src/app/page joined
// into one inline module script, the styles, the font, the icon and the
// chart's empty background inlined, the fields' lengths, the chart's size,
// the captions and the year field's default written in from the engine
// (ENGINE-FOR-NODE.mjs, the module that runs under Node): into the fields'
// attributes and the controls, and as the styles' custom properties, so
// that the page never writes them again. A module cannot be imported by URL
// from a file opened from disk, so in the one-file page the engine's
// script and its wasm wait in data blocks: the page's
// `import('./numchart.mjs')` imports the script through a blob: URL once
// the fields are ready, and the engine compiles its wasm from a data: URL
// while it streams in; the page opens without compiling it first.
//
// Usage: node scripts/page_bundle.mjs ENGINE.mjs ENGINE.wasm ENGINE-FOR-NODE.mjs FONT.woff2 ICON.svg OUT.html [--site]
// The page's one library, idb-keyval (its clients' IndexedDB), is taken
// from node_modules, as package-lock.json pins it, and joined in as the
// module './idb_keyval.js' with its licence's notice.
// With --site the engine stays outside, in numchart.mjs and numchart.wasm
// beside the page (page.sh puts them there), and the page links its web app
// manifest (manifest.webmanifest) and so registers its service worker (sw.js).
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const pageDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../src/app/page');
const [enginePath, wasmPath, nodeEnginePath, fontPath, iconPath, outPath, ...flags] = process.argv.slice(2);
if (!outPath) {
  console.error('usage: node scripts/page_bundle.mjs ENGINE.mjs ENGINE.wasm ENGINE-FOR-NODE.mjs FONT.woff2 ICON.svg OUT.html [--site]');
  process.exit(64);
}
const site = flags.includes('--site');

function fail(message) {
  console.error(`page_bundle: ${message}`);
  process.exit(1);
}

const moduleVar = (file) => `module_${path.basename(file).replace(/\W/g, '_')}`;

// One module as a function scope that returns its exports. The page's own
// modules keep to plain forms: named imports from './x.js', `export` before
// a declaration, and the engine imported with import().
function wrapModule(file, source, order, seen) {
  const exportsOf = [];
  let body = source.replaceAll("import('./numchart.mjs')", (call) => {
    engineImported = true;
    return site ? call : 'importEngine()';
  });
  body = body.replace(
    /^import\s+\{([^}]*)\}\s+from\s+'\.\/([\w.]+)';\s*$/gm,
    (_, names, target) => {
      visit(target, order, seen);
      const list = names.split(',').map((n) => n.trim()).filter(Boolean);
      if (list.some((n) => /\sas\s/.test(n))) fail(`${file}: renamed imports are not supported`);
      return `const { ${list.join(', ')} } = ${moduleVar(target)};`;
    },
  );
  if (/^\s*import\b/m.test(body)) fail(`${file}: an import the bundler cannot take`);
  body = body.replace(/^export\s+(async\s+function|function|const|let|class)\s+(\w+)/gm, (_, kind, name) => {
    exportsOf.push(name);
    return `${kind} ${name}`;
  });
  if (/^\s*export\b/m.test(body)) fail(`${file}: an export the bundler cannot take`);
  return `const ${moduleVar(file)} = (() => {\n${body}\nreturn { ${exportsOf.join(', ')} };\n})();\n`;
}

function visit(file, order, seen) {
  if (seen.has(file)) return;
  seen.add(file);
  if (file === 'numchart.mjs') fail('the engine is imported statically; the page imports it with import()');
  order.push(wrapModule(file, source(file), order, seen));
}

const vendorModules = {
  'idb_keyval.js': {
    file: path.resolve(pageDir, '../../../node_modules/idb-keyval/dist/index.js'),
    notice: '// idb-keyval, Copyright 2016, Jake Archibald. Licensed under the Apache License, Version 2.0\n' +
      '// (its LICENCE file in the idb-keyval package).\n',
  },
};

function source(file) {
  const vendor = vendorModules[file];
  if (!vendor) return fs.readFileSync(path.join(pageDir, file), 'utf8');
  if (!fs.existsSync(vendor.file)) fail(`${vendor.file} is missing; PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts installs it`);
  // A library's closing "export { a, b };" becomes "export" before each
  // function it names, as the page's own modules write it.
  let text = fs.readFileSync(vendor.file, 'utf8');
  const list = /^export\s*\{([^}]*)\};?\s*$/m.exec(text);
  if (!list) fail(`${vendor.file}: no closing export list`);
  text = text.replace(list[0], '');
  for (const name of list[1].split(',').map((n) => n.trim()).filter(Boolean)) {
    const declaration = new RegExp(`^function ${name}\\(`, 'm');
    if (!declaration.test(text)) fail(`${vendor.file}: ${name} is exported but is no function of its own`);
    text = text.replace(declaration, `export function ${name}(`);
  }
  return vendor.notice + text;
}

let engineImported = false;
const order = site ? [] : [`const importEngine = () => {
  const code = document.getElementById('numchart-engine').textContent;
  const url = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
  return import(url).finally(() => URL.revokeObjectURL(url));
};
`];
visit('main.js', order, new Set());
if (!engineImported) fail("no module imports the engine with import('./numchart.mjs')");
const script = order.join('\n');
const engine = site ? '' : fs.readFileSync(enginePath, 'utf8');
for (const [what, text] of [['script', script], ['engine', engine]]) {
  if (/<\/script|<!--/i.test(text)) fail(`the ${what} holds a sequence that would end its element early`);
}
// Base64 holds nothing that could end its element.
const engineBlocks = site ? '' : `<script type="text/plain" id="numchart-engine">\n${engine}</script>\n` +
  `<script type="text/plain" id="numchart-wasm">\n${fs.readFileSync(wasmPath).toString('base64')}\n</script>\n`;

const css = fs.readFileSync(path.join(pageDir, 'style.css'), 'utf8');
const font = fs.readFileSync(fontPath).toString('base64');
const fontFace = `@font-face { font-family: 'numchart mono'; font-weight: bold; font-display: block;
  src: url(data:font/woff2;base64,${font}) format('woff2'); }\n`;
const icon = `data:image/svg+xml;base64,${fs.readFileSync(iconPath).toString('base64')}`;

let html = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8');
const replaceOnce = (pattern, replacement) => {
  if (!pattern.test(html)) fail(`index.html lacks ${pattern}`);
  html = html.replace(pattern, () => replacement);
};
// The fields' lengths, from the engine that checks them: written in, so
// that the fields hold them before the engine has loaded.
const { default: createNumchart } = await import(pathToFileURL(path.resolve(nodeEnginePath)).href);
const nc = await createNumchart();
const { fieldLengths, chartSize } = nc;
// What the styles take from the engine (style.css names them), ahead of them.
const factsCss = `:root {\n  --chart-width: ${chartSize.width}px;\n  --chart-aspect: ${chartSize.width} / ${chartSize.height};\n` +
  Object.entries(fieldLengths).map(([name, length]) => `  --${name}-length: ${length}ch;\n`).join('') + '}\n';
// The engine's own empty chart, shown from the page's first paint, with the
// face that the page then keeps once for every chart; inline, so without
// an XML declaration and with the page's own title.
const background = nc.background().replace(/^<\?xml[^>]*>\n/, '').replace(/<title>numchart<\/title>\n/, '');
html = html.replace(/@(DAY|MONTH|YEAR)_LENGTH@/g, (_, name) => String(fieldLengths[name.toLowerCase()]));
if (/@\w+_LENGTH@/.test(html) || /maxlength="(?!\d+")/.test(html)) fail('index.html has a field length the engine does not give');
// The captions and the year field's default that the page shares with the
// window, from the engine too.
const htmlText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
html = html.replace(/@CAPTION_(\w+)@/g, (placeholder, control) => {
  const caption = nc.form.captions[control];
  if (caption === undefined) fail(`index.html has ${placeholder}, a caption the engine does not give`);
  return htmlText(caption);
});
html = html.replace(/@DEFAULT_YEAR@/g, () => htmlText(nc.form.defaultYear));
replaceOnce(/<link rel="icon"[^>]*>/, `<link rel="icon" href="${icon}" type="image/svg+xml">` +
  (site
    // Opened from disk, a manifest cannot be fetched (the browser says so
    // in its console): the link is put in only when the page is served.
    ? '\n<link rel="apple-touch-icon" href="icon-192.png">\n' +
      '<script>if (location.protocol !== \'file:\') document.head.append(Object.assign(document.createElement(\'link\'), ' +
      '{ rel: \'manifest\', href: \'manifest.webmanifest\' }));</script>'
    : ''));
replaceOnce(/<link rel="stylesheet" href="style.css">/, `<style>\n${fontFace}${factsCss}${css}</style>`);
replaceOnce(/<div id="Image"([^>]*)><\/div>/, html.match(/<div id="Image"[^>]*>/)?.[0] + background.trim() + '</div>');
replaceOnce(/<script type="module" src="main.js"><\/script>\n/, `<script type="module">\n${script}</script>\n` + engineBlocks);
// The page's content policy: it reaches no other origin. Inline code runs
// by its hash (the module script, the manifest's line, the styles and the
// chart face's style that the background carries), never as inline code
// at large; the engine's data blocks are no code. The one file draws its
// engine from a blob: and its wasm from a data: URL; the site from its
// own files, with its service worker and manifest. serve_site.mjs sends
// the same policy as a header.
const hashes = (pattern) => [...html.matchAll(pattern)].map(([, body]) =>
  `'sha256-${crypto.createHash('sha256').update(body, 'utf8').digest('base64')}'`);
const scriptHashes = hashes(/<script(?: type="module")?>([\s\S]*?)<\/script>/g);
const styleHashes = hashes(/<style>([\s\S]*?)<\/style>/g);
const policy = [
  "default-src 'none'",
  `script-src ${site ? "'self' " : 'blob: '}${scriptHashes.join(' ')} 'wasm-unsafe-eval'`,
  `style-src ${styleHashes.join(' ')}`,
  `img-src ${site ? "'self' " : ''}data: blob:`,
  'font-src data:',
  `connect-src ${site ? "'self'" : 'data:'} blob:`,
  ...(site ? ["worker-src 'self'", "manifest-src 'self'"] : []),
  "form-action 'none'",
  "base-uri 'none'",
  "object-src 'none'",
].join('; ');
if (/["<>]/.test(policy)) fail('the content policy holds a character that would end its attribute');
replaceOnce(/<meta charset="utf-8">\n/, `<meta charset="utf-8">\n<meta http-equiv="Content-Security-Policy" content="${policy}">\n`);
fs.writeFileSync(outPath, html);
