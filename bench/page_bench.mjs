// The page in headless chromium against its floor: a page of the same size
// that only shows a prepared SVG of the same chart. Two timings, each as a
// ratio of medians, runs interleaved: from opening the page to the fields
// ready, and from Enter in the year to the chart painted. Then the page's
// size, whole and gzipped.
//   node bench/page_bench.mjs BUILD_WEB_DIR [--quick] [--json FILE]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const [buildWeb = 'build-web', ...flags] = process.argv.slice(2);
const repetitions = flags.includes('--quick') ? 3 : 15;
const jsonIndex = flags.indexOf('--json');
const jsonOut = jsonIndex >= 0 ? flags[jsonIndex + 1] : null;
const pageFile = path.resolve(buildWeb, 'numchart.html');
const Now = '2024-06-01 12:00:00';
const Flags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Timestamps in the page: Enter in the year field, and the first frame
// after the chart box changed.
const measureScript = () => {
  window.benchTimes = {};
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') window.benchTimes.enter = performance.now();
  }, true);
  document.addEventListener('DOMContentLoaded', () => {
    new MutationObserver(() => {
      requestAnimationFrame(() => setTimeout(() => { window.benchTimes.painted ??= performance.now(); }));
    }).observe(document.getElementById('Image'), { childList: true, subtree: true });
  });
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'numchart-bench-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium', headless: true, args: Flags, viewport: { width: 800, height: 700 },
});
await context.addInitScript(measureScript);
try {
  const pageUrl = `${pathToFileURL(pageFile).href}?now=${encodeURIComponent(Now)}`;

  // The floor: the same chart's SVG, prepared, in a page of the same size
  // with a year field whose Enter shows it.
  const probe = await context.newPage();
  await probe.goto(pageUrl);
  await probe.waitForSelector('html[data-ready]');
  await probe.fill('#Input3', '1975');
  await probe.fill('#Input1', '29');
  await probe.fill('#Input2', '12');
  await probe.focus('#Input3');
  await probe.keyboard.press('Enter');
  const svg = await probe.evaluate(() => document.querySelector('#Image svg').outerHTML);
  await probe.close();
  const pageSize = fs.statSync(pageFile).size;
  let floor = `<!doctype html><html lang="sk"><head><meta charset="utf-8"><title>floor</title></head><body>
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
  floor += `<!-- ${'x'.repeat(Math.max(0, pageSize - Buffer.byteLength(floor) - 20))} -->\n</body></html>\n`;
  const floorFile = path.join(profile, 'floor.html');
  fs.writeFileSync(floorFile, floor);
  const floorUrl = pathToFileURL(floorFile).href;

  async function measure(url, fillDate) {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    const ready = await page.evaluate(() => performance.getEntriesByName('numchart-fields-ready')[0].startTime);
    if (fillDate) {
      await page.fill('#Input1', '29');
      await page.fill('#Input2', '12');
      await page.fill('#Input3', '1975');
    }
    await page.focus('#Input3');
    await page.evaluate(() => { window.benchTimes.painted = undefined; });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.benchTimes.painted !== undefined);
    const { enter, painted } = await page.evaluate(() => window.benchTimes);
    await page.close();
    return { ready, chart: painted - enter };
  }

  const runs = { page: [], floor: [] };
  await measure(pageUrl, true);  // warm the browser's caches for both alike
  await measure(floorUrl, false);
  for (let i = 0; i < repetitions; i += 1) {
    runs.page.push(await measure(pageUrl, true));
    runs.floor.push(await measure(floorUrl, false));
  }
  const html = fs.readFileSync(pageFile);
  const result = {
    readyMs: median(runs.page.map((r) => r.ready)),
    floorReadyMs: median(runs.floor.map((r) => r.ready)),
    chartMs: median(runs.page.map((r) => r.chart)),
    floorChartMs: median(runs.floor.map((r) => r.chart)),
    bytes: html.length,
    gzipBytes: zlib.gzipSync(html, { level: 9 }).length,
  };
  result.readyRatio = result.readyMs / result.floorReadyMs;
  result.chartRatio = result.chartMs / result.floorChartMs;
  const row = (name, value, floorValue, ratio, target) =>
    `${name.padEnd(36)} ${value.toFixed(1).padStart(8)} ms  floor ${floorValue.toFixed(1).padStart(8)} ms  ${ratio.toFixed(2)}x (target <= ${target}x)`;
  console.log(`The page in headless chromium (${repetitions} runs each, medians):`);
  console.log(row('opening to the fields ready', result.readyMs, result.floorReadyMs, result.readyRatio, 1.5));
  console.log(row('Enter to the chart painted', result.chartMs, result.floorChartMs, result.chartRatio, 1.5));
  console.log(`${'page size'.padEnd(36)} ${(result.bytes / 1024).toFixed(0)} KB (target <= 600 KB), ` +
    `${(result.gzipBytes / 1024).toFixed(0)} KB gzipped (target <= 250 KB)`);
  if (jsonOut) fs.writeFileSync(jsonOut, JSON.stringify(result, null, 2));
} finally {
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
