// The page against its floor in one browser engine (NUMCHART_ENGINE:
// chromium, firefox or webkit; scripts/bench.sh runs all three): a page of
// the same size that only shows a prepared SVG of the same chart. Two
// timings, each as a ratio of medians, runs interleaved: from opening the
// page to the fields ready, and from Enter in the year to the chart
// painted. Chromium and Firefox have targets; WebKit's figures stand beside
// them. Then the page's sizes: the one file whole and gzipped, and the
// site's files with brotli.
//   NUMCHART_ENGINE=firefox node bench/page_bench.mjs BUILD_WEB_DIR [--quick] [--json FILE] [--sizes]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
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

async function benchEngine(work) {
  const browser = await openBrowser();
  try {
    const page = path.join(work, 'numchart.html');
    fs.writeFileSync(page, withMeasuring(fs.readFileSync(pageFile, 'utf8')));
    const pageUrl = `${pathToFileURL(page).href}?now=${encodeURIComponent(Now)}`;
    const probe = await browser.open(pageUrl);
    await probe.evaluate(() => {
      ['Input1', 'Input2', 'Input3'].forEach((id, i) => { document.getElementById(id).value = ['29', '12', '1975'][i]; });
    });
    await probe.pressEnter('Input3');
    await probe.waitFor(() => document.getElementById('Novy').offsetParent !== null);
    const svg = await probe.evaluate(() => document.querySelector('#Image svg').outerHTML);
    const floorFile = path.join(work, 'floor.html');
    fs.writeFileSync(floorFile, withMeasuring(floorPage(svg, fs.statSync(pageFile).size)));
    const floorUrl = pathToFileURL(floorFile).href;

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
    return result;
  } finally {
    await browser.close();
  }
}

let missed = false;
const row = (name, value, floorValue, ratio, target) =>
  `  ${name.padEnd(34)} ${value.toFixed(1).padStart(8)} ms  floor ${floorValue.toFixed(1).padStart(8)} ms  ${ratio.toFixed(2)}x` +
  (target ? ` (target <= ${target}x)` : ' (no target)');
const work = fs.mkdtempSync(path.join(os.tmpdir(), `numchart-bench-${engine}-`));
const output = { engine };
try {
  const r = await benchEngine(work);
  output.timings = r;
  const target = Targeted.includes(engine) ? Target : null;
  if (target && (r.readyRatio > target || r.chartRatio > target)) missed = true;
  console.log(`The page in ${engine}, opened from disk (${repetitions} runs each, medians):`);
  console.log(row('opening to the fields ready', r.readyMs, r.floorReadyMs, r.readyRatio, target));
  console.log(row('Enter to the chart painted', r.chartMs, r.floorChartMs, r.chartRatio, target));
} finally {
  fs.rmSync(work, { recursive: true, force: true });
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
