// Lighthouse on the page in Debian's chromium, in its mobile profile (a CPU
// four times slower, slow 4G, simulated) and its desktop profile, against
// the site as scripts/web.sh --serve serves it and against the one file,
// numchart.html, as opened from disk. Lighthouse refuses file: addresses:
// the one file is served alone from 127.0.0.1 and measured as a file from
// disk comes, without a network between (devtools throttling of the CPU
// alone, four times slower in the mobile profile). Each is measured at the
// address users open; on a phone also with the tests' fixed clock (?now=),
// which the page checks at load, beside it without a target. Prints the
// four scores and First Contentful Paint, Largest Contentful Paint, Total
// Blocking Time and Cumulative Layout Shift of each, medians of its runs,
// with their targets; then the main thread's tasks of 50 ms or more while
// the page loads on a phone, under a real four-times-slower CPU (devtools
// throttling: the tasks as they ran, not simulated). Exits with 1 when a
// target is missed. The figures hold only on a machine where nothing else
// runs: Lighthouse times the tasks on this machine.
//   node bench/lighthouse_bench.mjs BUILD_WEB_DIR [--quick] [--json FILE]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { serveFolder } from '../scripts/serve_site.mjs';

const [buildWeb = 'build-web', ...flags] = process.argv.slice(2);
const runs = flags.includes('--quick') ? 1 : 5;
const jsonIndex = flags.indexOf('--json');
const jsonOut = jsonIndex >= 0 ? flags[jsonIndex + 1] : null;
const Now = '2024-06-01%2012:00:00';
// No network here: chromium's own background requests would only be refused.
const ChromeFlags = [
  '--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

const Categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const Metrics = [
  ['first-contentful-paint', 'FCP', 'ms'],
  ['largest-contentful-paint', 'LCP', 'ms'],
  ['total-blocking-time', 'TBT', 'ms'],
  ['cumulative-layout-shift', 'CLS', ''],
];
// Per profile: the lowest score or the highest figure.
const Targets = {
  mobile: { performance: 0.95, accessibility: 1, seo: 1, TBT: 200, FCP: 1800 },
  desktop: { performance: 1, accessibility: 1, 'best-practices': 1, seo: 1 },
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A file from disk: no latency, no limit on throughput; the profile's CPU.
const fromDisk = (profile) => ({
  throttlingMethod: 'devtools',
  throttling: {
    rttMs: 0, throughputKbps: 0, requestLatencyMs: 0, downloadThroughputKbps: 0, uploadThroughputKbps: 0,
    cpuSlowdownMultiplier: profile === 'mobile' ? 4 : 1,
  },
});

// The phone's own throttling, applied for real: Lighthouse's devtools method
// with its mobile figures (a CPU four times slower, slow 4G).
const devtoolsPhone = { throttlingMethod: 'devtools' };

// The top-level tasks of 50 ms or more, each with where most of its time went.
function longTasks(lhr) {
  const data = lhr.audits['long-tasks']?.details?.debugData;
  if (!data) return [];
  return data.tasks.map(({ urlIndex, startTime, duration, ...groups }) => ({
    startTime, duration, url: data.urls[urlIndex],
    mostly: Object.entries(groups).sort((a, b) => b[1] - a[1])[0]?.[0] ?? '',
  })).sort((a, b) => a.startTime - b.startTime);
}

async function audit(url, profile, throttling) {
  const chrome = await chromeLauncher.launch({ chromePath: process.env.CHROME_PATH ?? '/usr/bin/chromium', chromeFlags: ChromeFlags });
  try {
    const options = { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: Categories, ...throttling };
    const result = await lighthouse(url, options, profile === 'desktop' ? desktopConfig : undefined);
    const { lhr } = result;
    if (lhr.runtimeError) throw new Error(`${url}: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);
    const figures = {};
    for (const category of Categories) figures[category] = lhr.categories[category].score;
    for (const [id, name] of Metrics) figures[name] = lhr.audits[id].numericValue;
    figures.failed = Object.values(lhr.audits)
      .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === 'binary')
      .map((a) => a.id);
    figures.longTasks = longTasks(lhr);
    return figures;
  } finally {
    chrome.kill();
  }
}

const server = await serveFolder(path.join(buildWeb, 'site'));
const oneFileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'numchart-lighthouse-'));
fs.copyFileSync(path.join(buildWeb, 'numchart.html'), path.join(oneFileDir, 'numchart.html'));
const oneFile = await serveFolder(oneFileDir);
// [name, address, measured as from disk, held to the targets]
const pages = [
  ['site', server.url, false, true],
  ['site ?now=', `${server.url}?now=${Now}`, false, false],
  ['one file', `${oneFile.url}numchart.html`, true, true],
  ['one file ?now=', `${oneFile.url}numchart.html?now=${Now}`, true, false],
];
const rows = [];
const tasks = [];
let missed = false;
try {
  for (const profile of ['mobile', 'desktop']) {
    for (const [where, url, disk, targeted] of pages) {
      // The fixed clock's rows are the phone's, beside the address users open.
      if (!targeted && profile !== 'mobile') continue;
      const all = [];
      for (let i = 0; i < runs; i += 1) all.push(await audit(url, profile, disk ? fromDisk(profile) : {}));
      const row = { profile, where, failed: [...new Set(all.flatMap((f) => f.failed))] };
      for (const key of [...Categories, ...Metrics.map((m) => m[1])]) row[key] = median(all.map((f) => f[key]));
      row.missed = targeted ? Object.entries(Targets[profile]).filter(([key, target]) =>
        (Categories.includes(key) ? row[key] < target : row[key] > target)).map(([key]) => key) : null;
      missed ||= Boolean(row.missed?.length);
      rows.push(row);
    }
  }
  for (const [where, url, disk, targeted] of pages) {
    if (!targeted) continue;
    const { longTasks: list } = await audit(url, 'mobile', disk ? fromDisk('mobile') : devtoolsPhone);
    tasks.push({ where, tasks: list });
  }
} finally {
  await server.close();
  await oneFile.close();
  fs.rmSync(oneFileDir, { recursive: true, force: true });
}

// A task's script by its file name; Lighthouse names some tasks by no address.
function fileOf(url) {
  try {
    return path.basename(new URL(url).pathname) || '/';
  } catch {
    return url || 'no script';
  }
}
const score = (value) => value.toFixed(2);
const ms = (value) => `${(value / 1000).toFixed(2)} s`;
const [load] = os.loadavg();
console.log(`Lighthouse 12 in chromium (${runs} run${runs > 1 ? 's' : ''} each, medians; load average ${load.toFixed(1)} ` +
  `on ${os.cpus().length} cores at the end: the figures hold only where nothing else runs):`);
// The page's name is the widest cell ('one file ?now=').
const cells = (list) => list.map((c, i) => c.padEnd(i === 1 ? 15 : 9)).join(' ');
console.log(cells(['profile', 'page', 'perf', 'a11y', 'best', 'seo', 'FCP', 'LCP', 'TBT', 'CLS']));
for (const r of rows) {
  console.log(cells([r.profile, r.where, score(r.performance), score(r.accessibility), score(r['best-practices']),
    score(r.seo), ms(r.FCP), ms(r.LCP), `${Math.round(r.TBT)} ms`, r.CLS.toFixed(3)]) +
    (r.missed === null ? '  (no target)' : r.missed.length ? `  missed: ${r.missed.join(', ')}` : '  within target') +
    (r.failed.length ? `  (audits below 1: ${r.failed.join(', ')})` : ''));
}
console.log('Targets: mobile performance >= 0.95, accessibility 1, SEO 1, TBT <= 200 ms, FCP <= 1.8 s; desktop 1 in all four.');
console.log('Main-thread tasks of 50 ms or more while the page loads, mobile, the CPU four times slower for real (one run):');
for (const { where, tasks: list } of tasks) {
  console.log(`  ${where}: ${list.length === 0 ? 'none' : list.map((t) =>
    `${Math.round(t.duration)} ms at ${Math.round(t.startTime)} ms (${t.mostly}, ${fileOf(t.url)})`).join('; ')}`);
}
if (jsonOut) fs.writeFileSync(jsonOut, JSON.stringify({ rows, longTasks: tasks }, null, 2));
process.exitCode = missed ? 1 : 0;
