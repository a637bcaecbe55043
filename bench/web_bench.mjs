// render() of the WebAssembly module under Node, on the dates of
// bench/web_dates.h, and the module's size. Writes JSON: the median time of
// all the dates in ms, and the size in bytes, raw and gzipped.
// Usage: node --no-experimental-fetch bench/web_bench.mjs MODULE OUT_JSON REPETITIONS
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const [modulePath, outPath, repetitions] = process.argv.slice(2);
const { default: createNumchart } = await import(pathToFileURL(path.resolve(modulePath)).href);
const nc = await createNumchart();

const dates = Array.from({ length: 100 }, (_, i) => ({
  day: String(1 + ((i * 7) % 28)),
  month: String(1 + ((i * 5) % 12)),
  year: String(1900 + ((i * 13) % 151)),
  now: '2024-06-01 12:00:00',
  locale: 'en-US',
}));
const renderAll = () => dates.forEach((d) => nc.render(d));

// Warm up: the first calls compile and ask Intl for the locale.
for (let i = 0; i < 10; ++i) renderAll();
const times = [];
for (let r = 0; r < Number(repetitions); ++r) {
  // Each repetition long enough for the clock: the dates ten times over.
  const start = performance.now();
  for (let i = 0; i < 10; ++i) renderAll();
  times.push((performance.now() - start) / 10);
}
times.sort((a, b) => a - b);
const bytes = readFileSync(modulePath);
writeFileSync(outPath, JSON.stringify({
  render_ms: times[Math.floor(times.length / 2)],
  size: bytes.length,
  gzip_size: gzipSync(bytes, { level: 9 }).length,
}));
