// Lighthouse on the page in Debian's chromium, in its mobile profile (a CPU
// four times slower, slow 4G, simulated) and its desktop profile, against
// the site as scripts/web.sh --serve serves it and against the one file,
// numchart.html, as opened from disk. Lighthouse refuses file: addresses:
// the one file is served alone from 127.0.0.1 and measured as a file from
// disk comes, without a network between (devtools throttling of the CPU
// alone, four times slower in the mobile profile). Prints the four scores and First Contentful Paint,
// Largest Contentful Paint, Total Blocking Time and Cumulative Layout Shift
// of each, medians of its runs, with their targets; exits with 1 when one is
// missed.
//   node bench/lighthouse_bench.mjs BUILD_WEB_DIR [--quick] [--json FILE]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { serveFolder } from '../scripts/serve_site.mjs';

const [buildWeb = 'build-web', ...flags] = process.argv.slice(2);
const runs = flags.includes('--quick') ? 1 : 3;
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

async function audit(url, profile, disk) {
  const chrome = await chromeLauncher.launch({ chromePath: process.env.CHROME_PATH ?? '/usr/bin/chromium', chromeFlags: ChromeFlags });
  try {
    const options = { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: Categories,
      ...(disk ? fromDisk(profile) : {}) };
    const result = await lighthouse(url, options, profile === 'desktop' ? desktopConfig : undefined);
    const { lhr } = result;
    if (lhr.runtimeError) throw new Error(`${url}: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);
    const figures = {};
    for (const category of Categories) figures[category] = lhr.categories[category].score;
    for (const [id, name] of Metrics) figures[name] = lhr.audits[id].numericValue;
    figures.failed = Object.values(lhr.audits)
      .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === 'binary')
      .map((a) => a.id);
    return figures;
  } finally {
    chrome.kill();
  }
}

const server = await serveFolder(path.join(buildWeb, 'site'));
const oneFileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'numchart-lighthouse-'));
fs.copyFileSync(path.join(buildWeb, 'numchart.html'), path.join(oneFileDir, 'numchart.html'));
const oneFile = await serveFolder(oneFileDir);
// [name, address, measured as from disk]
const pages = [
  ['site', `${server.url}?now=${Now}`, false],
  ['one file', `${oneFile.url}numchart.html?now=${Now}`, true],
];
const rows = [];
let missed = false;
try {
  for (const profile of ['mobile', 'desktop']) {
    for (const [where, url, disk] of pages) {
      const all = [];
      for (let i = 0; i < runs; i += 1) all.push(await audit(url, profile, disk));
      const row = { profile, where, failed: [...new Set(all.flatMap((f) => f.failed))] };
      for (const key of [...Categories, ...Metrics.map((m) => m[1])]) row[key] = median(all.map((f) => f[key]));
      row.missed = Object.entries(Targets[profile]).filter(([key, target]) =>
        (Categories.includes(key) ? row[key] < target : row[key] > target)).map(([key]) => key);
      missed ||= row.missed.length > 0;
      rows.push(row);
    }
  }
} finally {
  await server.close();
  await oneFile.close();
  fs.rmSync(oneFileDir, { recursive: true, force: true });
}

const score = (value) => value.toFixed(2);
const ms = (value) => `${(value / 1000).toFixed(2)} s`;
console.log(`Lighthouse 12 in chromium (${runs} run${runs > 1 ? 's' : ''} each, medians):`);
console.log(['profile', 'page', 'perf', 'a11y', 'best', 'seo', 'FCP', 'LCP', 'TBT', 'CLS'].map((h) => h.padEnd(9)).join(' '));
for (const r of rows) {
  console.log([r.profile, r.where, score(r.performance), score(r.accessibility), score(r['best-practices']),
    score(r.seo), ms(r.FCP), ms(r.LCP), `${Math.round(r.TBT)} ms`, r.CLS.toFixed(3)].map((c) => c.padEnd(9)).join(' ') +
    (r.missed.length ? `  missed: ${r.missed.join(', ')}` : '  within target') +
    (r.failed.length ? `  (audits below 1: ${r.failed.join(', ')})` : ''));
}
console.log('Targets: mobile performance >= 0.95, accessibility 1, SEO 1, TBT <= 200 ms, FCP <= 1.8 s; desktop 1 in all four.');
if (jsonOut) fs.writeFileSync(jsonOut, JSON.stringify(rows, null, 2));
process.exitCode = missed ? 1 : 0;
