// The page against its floor in each browser engine: a page of the same size
// that only shows a prepared SVG of the same chart. Two timings, each as a
// ratio of medians, runs interleaved: from opening the page to the fields
// ready, and from Enter in the year to the chart painted. Chromium and
// Firefox have targets; WebKit's figures stand beside them. Then the page's
// size, whole and gzipped.
//   node bench/page_bench.mjs BUILD_WEB_DIR [--quick] [--json FILE] [--engines chromium,firefox,webkit]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';
import { openBrowser } from './page_browsers.mjs';

const [buildWeb = 'build-web', ...flags] = process.argv.slice(2);
const repetitions = flags.includes('--quick') ? 3 : 15;
const option = (name) => (flags.includes(name) ? flags[flags.indexOf(name) + 1] : null);
const jsonOut = option('--json');
const engines = (option('--engines') ?? 'chromium,firefox,webkit').split(',');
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
    await page.waitFor(() => document.documentElement.dataset.ready !== undefined);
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

async function benchEngine(name, work) {
  const browser = await openBrowser(name, work);
  try {
    const page = path.join(work, 'numchart.html');
    fs.writeFileSync(page, withMeasuring(fs.readFileSync(pageFile, 'utf8')));
    const pageUrl = `${pathToFileURL(page).href}?now=${encodeURIComponent(Now)}`;
    const probe = await browser.open(pageUrl);
    await probe.waitFor(() => document.documentElement.dataset.ready !== undefined);
    await probe.evaluate(() => {
      ['Input1', 'Input2', 'Input3'].forEach((id, i) => { document.getElementById(id).value = ['29', '12', '1975'][i]; });
    });
    await probe.pressEnter('Input3');
    await probe.waitFor(() => document.getElementById('Novy').offsetParent !== null);
    const svg = await probe.evaluate(() => document.querySelector('#Image svg').outerHTML);
    await probe.close();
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

const results = {};
let missed = false;
const row = (name, value, floorValue, ratio, target) =>
  `  ${name.padEnd(34)} ${value.toFixed(1).padStart(8)} ms  floor ${floorValue.toFixed(1).padStart(8)} ms  ${ratio.toFixed(2)}x` +
  (target ? ` (target <= ${target}x)` : ' (no target)');
console.log(`The page in each engine, headless, opened from disk (${repetitions} runs each, medians):`);
for (const name of engines) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), `numchart-bench-${name}-`));
  try {
    const r = await benchEngine(name, work);
    results[name] = r;
    const target = Targeted.includes(name) ? Target : null;
    if (target && (r.readyRatio > target || r.chartRatio > target)) missed = true;
    console.log(`${name}:`);
    console.log(row('opening to the fields ready', r.readyMs, r.floorReadyMs, r.readyRatio, target));
    console.log(row('Enter to the chart painted', r.chartMs, r.floorChartMs, r.chartRatio, target));
  } catch (error) {
    // An engine that cannot be driven here is reported, and counts as a miss only where it has a target.
    console.log(`${name}: not measured: ${error.message.split('\n')[0]}`);
    if (Targeted.includes(name)) missed = true;
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}
const html = fs.readFileSync(pageFile);
const site = path.resolve(buildWeb, 'site');
const sizes = {
  bytes: html.length,
  gzipBytes: zlib.gzipSync(html, { level: 9 }).length,
  siteFiles: Object.fromEntries(['index.html', 'numchart.mjs', 'numchart.wasm'].filter((name) => fs.existsSync(path.join(site, name))).map((name) => {
    const data = fs.readFileSync(path.join(site, name));
    return [name, { bytes: data.length, brotliBytes: zlib.brotliCompressSync(data).length }];
  })),
};
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
console.log(`${'numchart.html, one file'.padEnd(36)} ${kb(sizes.bytes)} (target <= 600 KB), ` +
  `${kb(sizes.gzipBytes)} gzipped (target <= 250 KB)`);
console.log(`${'the site as served (brotli)'.padEnd(36)} ` +
  Object.entries(sizes.siteFiles).map(([name, s]) => `${name} ${kb(s.bytes)} (${kb(s.brotliBytes)})`).join(', '));
if (sizes.bytes > 600 * 1024 || sizes.gzipBytes > 250 * 1024) missed = true;
if (jsonOut) fs.writeFileSync(jsonOut, JSON.stringify({ engines: results, ...sizes }, null, 2));
process.exitCode = missed ? 1 : 0;
