// The page against its floor in one browser engine (NUMCHART_ENGINE:
// chromium, firefox or webkit; scripts/bench.sh runs all three): a page of
// the same size that only shows a prepared SVG of the same chart. Two
// timings, each as a ratio of medians, runs interleaved: from opening the
// page to the fields ready, and from Enter in the year to the chart
// painted. Chromium and Firefox have targets; WebKit's figures stand beside
// them. Both pages are the one file at the address users open (no fixed
// clock), served from 127.0.0.1 as cross-origin isolated, so that every
// engine's clock is fine enough for a chart of a few milliseconds: Firefox
// rounds a page's clock to 1 ms otherwise (the grain is measured and
// printed). The figures hold only on a machine where nothing else runs.
// Then the page's sizes: the one file whole and gzipped, and the site's
// files with brotli.
//   NUMCHART_ENGINE=firefox node bench/page_bench.mjs BUILD_WEB_DIR [--quick] [--json FILE] [--sizes]
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { engine, openBrowser } from './page_browsers.mjs';

const [buildWeb = 'build-web', ...flags] = process.argv.slice(2);
const repetitions = flags.includes('--quick') ? 3 : 15;
const jsonOut = flags.includes('--json') ? flags[flags.indexOf('--json') + 1] : null;
const Targeted = ['chromium', 'firefox'];
const Target = 1.5;
const pageFile = path.resolve(buildWeb, 'numchart.html');
const Now = '2024-06-01 12:00:00';

// Timestamps in the page, from a script at the top of its head: Enter in
// the year field, and the first frame after the chart box changed.
const measureScript = `<script>
window.benchTimes = {};
document.addEventListener('keydown', (event) => {
  if (event.key === 'Enter') window.benchTimes.enter = performance.now();
}, true);
document.addEventListener('DOMContentLoaded', () => {
  new MutationObserver(() => {
    requestAnimationFrame(() => setTimeout(() => { window.benchTimes.painted ??= performance.now(); }));
  }).observe(document.getElementById('Image'), { childList: true, subtree: true });
});
</script>`;
const withMeasuring = (html) => html.replace(/<head>/i, () => `<head>${measureScript}`);

// The floor: the same chart's SVG, prepared, in a page of the same size with
// a year field whose Enter shows it.
function floorPage(svg, size) {
  const floor = `<!doctype html><html lang="sk"><head><meta charset="utf-8"><title>floor</title></head><body>
<div id="Image" style="width:640px;height:480px">${svg}</div><input id="Input3" maxlength="4">
<script>
const prepared = document.getElementById('Image').innerHTML;
document.getElementById('Image').replaceChildren();
document.getElementById('Image').innerHTML = prepared;
document.getElementById('Input3').addEventListener('keydown', (event) => {
  if (event.key === 'Enter') document.getElementById('Image').innerHTML = prepared;
});
document.getElementById('Input3').focus();
document.documentElement.dataset.ready = '';
performance.mark('numchart-fields-ready');
</script>
`;
  return `${floor}<!-- ${'x'.repeat(Math.max(0, size - Buffer.byteLength(floor) - 20))} -->\n</body></html>\n`;
}

// The page and its floor from memory, with the headers that make a page
// cross-origin isolated, which is what lets a browser give it a fine clock.
function serveIsolated(documents) {
  const server = http.createServer((request, response) => {
    const body = documents[new URL(request.url, 'http://127.0.0.1').pathname];
    if (body === undefined) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-cache',
      'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp',
    }).end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${/** @type {import('node:net').AddressInfo} */ (server.address()).port}/`,
      close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
    }));
  });
}

// The page's clock: whether it is isolated, and its smallest step in ms.
function clockOf() {
  let step = Infinity;
  let last = performance.now();
  for (let seen = 0; seen < 50;) {
    const now = performance.now();
    if (now > last) {
      step = Math.min(step, now - last);
      seen += 1;
      last = now;
    }
  }
  return { isolated: globalThis.crossOriginIsolated === true, step };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(browser, url, fillDate) {
  const page = await browser.open(url);
  try {
    // A user types the date meanwhile: the engine's warm-up is over by then.
    if (fillDate) await page.waitFor(() => document.documentElement.dataset.warm !== undefined);
    const ready = await page.evaluate(() => performance.getEntriesByName('numchart-fields-ready')[0].startTime);
    await page.evaluate((date) => {
      if (date) ['Input1', 'Input2', 'Input3'].forEach((id, i) => { document.getElementById(id).value = date[i]; });
      window.benchTimes.painted = undefined;
    }, fillDate ? ['29', '12', '1975'] : null);
    await page.pressEnter('Input3');
    await page.waitFor(() => window.benchTimes.painted !== undefined);
    const { enter, painted } = await page.evaluate(() => window.benchTimes);
    return { ready, chart: painted - enter };
  } finally {
    await page.close();
  }
}

async function benchEngine() {
  const browser = await openBrowser();
  const documents = { '/numchart.html': withMeasuring(fs.readFileSync(pageFile, 'utf8')) };
  const server = await serveIsolated(documents);
  try {
    const pageUrl = `${server.url}numchart.html`;
    const probe = await browser.open(`${pageUrl}?now=${encodeURIComponent(Now)}`);
    await probe.evaluate(() => {
      ['Input1', 'Input2', 'Input3'].forEach((id, i) => { document.getElementById(id).value = ['29', '12', '1975'][i]; });
    });
    await probe.pressEnter('Input3');
    await probe.waitFor(() => document.getElementById('Novy').offsetParent !== null);
    const svg = await probe.evaluate(() => document.querySelector('#Image svg').outerHTML);
    const clock = await probe.evaluate(clockOf);
    documents['/floor.html'] = withMeasuring(floorPage(svg, fs.statSync(pageFile).size));
    const floorUrl = `${server.url}floor.html`;

    const runs = { page: [], floor: [] };
    await measure(browser, pageUrl, true);  // warm the browser's caches for both alike
    await measure(browser, floorUrl, false);
    for (let i = 0; i < repetitions; i += 1) {
      runs.page.push(await measure(browser, pageUrl, true));
      runs.floor.push(await measure(browser, floorUrl, false));
    }
    const result = {
      readyMs: median(runs.page.map((r) => r.ready)),
      floorReadyMs: median(runs.floor.map((r) => r.ready)),
      chartMs: median(runs.page.map((r) => r.chart)),
      floorChartMs: median(runs.floor.map((r) => r.chart)),
    };
    result.readyRatio = result.readyMs / result.floorReadyMs;
    result.chartRatio = result.chartMs / result.floorChartMs;
    result.clock = clock;
    return result;
  } finally {
    await browser.close();
    await server.close();
  }
}

let missed = false;
const row = (name, value, floorValue, ratio, target) =>
  `  ${name.padEnd(34)} ${value.toFixed(1).padStart(8)} ms  floor ${floorValue.toFixed(1).padStart(8)} ms  ${ratio.toFixed(2)}x` +
  (target ? ` (target <= ${target}x)` : ' (no target)');
const output = { engine };
{
  const r = await benchEngine();
  output.timings = r;
  const target = Targeted.includes(engine) ? Target : null;
  if (target && (r.readyRatio > target || r.chartRatio > target)) missed = true;
  const [load] = os.loadavg();
  console.log(`The page in ${engine}, served cross-origin isolated (${repetitions} runs each, medians; ` +
    `clock ${r.clock.isolated ? 'isolated' : 'NOT isolated'}, its step ${(r.clock.step * 1000).toFixed(0)} µs; ` +
    `load average ${load.toFixed(1)} on ${os.cpus().length} cores: the figures hold only where nothing else runs):`);
  console.log(row('opening to the fields ready', r.readyMs, r.floorReadyMs, r.readyRatio, target));
  console.log(row('Enter to the chart painted', r.chartMs, r.floorChartMs, r.chartRatio, target));
}
if (flags.includes('--sizes')) {
  const html = fs.readFileSync(pageFile);
  const site = path.resolve(buildWeb, 'site');
  output.bytes = html.length;
  output.gzipBytes = zlib.gzipSync(html, { level: 9 }).length;
  output.siteFiles = Object.fromEntries(['index.html', 'numchart.mjs', 'numchart.wasm']
    .filter((name) => fs.existsSync(path.join(site, name))).map((name) => {
      const data = fs.readFileSync(path.join(site, name));
      return [name, { bytes: data.length, brotliBytes: zlib.brotliCompressSync(data).length }];
    }));
  const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
  console.log(`${'numchart.html, one file'.padEnd(36)} ${kb(output.bytes)} (target <= 600 KB), ` +
    `${kb(output.gzipBytes)} gzipped (target <= 250 KB)`);
  console.log(`${'the site as served (brotli)'.padEnd(36)} ` +
    Object.entries(output.siteFiles).map(([name, s]) => `${name} ${kb(s.bytes)} (${kb(s.brotliBytes)})`).join(', '));
  if (output.bytes > 600 * 1024 || output.gzipBytes > 250 * 1024) missed = true;
}
if (jsonOut) fs.writeFileSync(jsonOut, JSON.stringify(output, null, 2));
process.exitCode = missed ? 1 : 0;
