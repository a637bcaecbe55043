// Each fact that the engine owns is written once: the fields' lengths, the
// chart's size and the module's parts reach the page from the engine through
// the build (page.sh), and the service worker's list of files is what
// page.sh put in the site. Checked on the built page (NUMCHART_BUILD_WEB)
// against the engine (NUMCHART_WEB_MODULE), and on the sources, so that a
// copy of a fact that comes back fails here before it can disagree.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { loadNumchart } from '../app/web/support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const buildWeb = process.env.NUMCHART_BUILD_WEB ?? path.join(root, 'build-web');
const read = (file) => fs.readFileSync(path.resolve(root, file), 'utf8');

// A script without its comments, which may name a fact in words.
const code = (text) => text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/(^|\s)\/\/.*$/gm, '$1');

// The parts render() can make, from the engine's own refusal of one it cannot.
function outputParts(numchart) {
  try {
    numchart.render({ day: '1', month: '1', year: '2000', parts: ['no such part'] });
  } catch (error) {
    const listed = /^parts holds only (.*), not /.exec(error.message);
    if (listed) return listed[1].split(', ');
  }
  throw new Error('render() took a part it does not make');
}

test('the built page holds the engine\'s chart size and field lengths', async () => {
  const numchart = await loadNumchart();
  const { width, height } = numchart.chartSize;
  const lengths = numchart.fieldLengths;
  for (const page of ['numchart.html', 'site/index.html']) {
    const html = fs.readFileSync(path.join(buildWeb, page), 'utf8');
    const style = /<style>([\s\S]*?)<\/style>/.exec(html)?.[1] ?? '';
    const property = (name) => new RegExp(`--${name}:\\s*([^;]+);`).exec(style)?.[1];
    assert.equal(property('chart-width'), `${width}px`, page);
    assert.equal(property('chart-aspect'), `${width} / ${height}`, page);
    const fields = [['Input1', 'day'], ['Input2', 'month'], ['Input3', 'year']];
    for (const [id, name] of fields) {
      assert.equal(property(`${name}-length`), `${lengths[name]}ch`, `${page}: ${name}`);
      const input = new RegExp(`<input id="${id}"[^>]*>`).exec(html)?.[0] ?? '';
      assert.match(input, new RegExp(`maxlength="${lengths[name]}" size="${lengths[name]}"`), `${page}: ${id}`);
    }
  }
});

test('the built page shows the engine\'s captions where its markup asks for them, and opens with its year', async () => {
  const { captions, defaultYear } = (await loadNumchart()).form;
  // [the element's id, the caption's control] for every caption in the markup.
  const asked = [...read('src/app/page/index.html').matchAll(/<\w+ [^>]*id="(\w+)"[^>]*>@CAPTION_(\w+)@</g)]
    .map(([, id, control]) => [id, control]);
  assert.ok(asked.length > 0, 'index.html asks for captions');
  for (const page of ['numchart.html', 'site/index.html']) {
    const html = fs.readFileSync(path.join(buildWeb, page), 'utf8');
    assert.doesNotMatch(html, /@CAPTION_\w+@|@DEFAULT_YEAR@/, `${page}: every placeholder is filled`);
    for (const [id, control] of asked) {
      assert.equal(new RegExp(`<\\w+ [^>]*id="${id}"[^>]*>([^<]*)<`).exec(html)?.[1], captions[control], `${page}: ${id}`);
    }
    assert.match(new RegExp('<input id="Input3"[^>]*>').exec(html)?.[0] ?? '', new RegExp(`value="${defaultYear}"`), page);
  }
});

test('the module\'s types name every part render() makes', async () => {
  const parts = outputParts(await loadNumchart());
  const typed = (/parts\?: Array<([^>]*)>/.exec(read('src/app/web/numchart.d.mts'))?.[1] ?? '')
    .split('|').map((t) => t.trim().replace(/'/g, ''));
  assert.deepEqual(parts.filter((part) => !typed.includes(part)), [], 'made but not typed');
});

test('the service worker keeps every file of the site and the page\'s address', () => {
  const site = path.join(buildWeb, 'site');
  const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  assert.doesNotMatch(worker, /@\w+@/, 'every placeholder is filled');
  const listed = /const Files = '([^']*)'/.exec(worker)?.[1].split(' ') ?? [];
  // The compressed forms beside a file are the server's to choose, not the worker's to keep.
  const files = fs.readdirSync(site).filter((name) => name !== 'sw.js' && !/\.(br|gz)$/.test(name));
  assert.deepEqual([...listed].sort(), ['./', ...files].sort());
});

test('no source writes an engine fact again', async () => {
  const parts = outputParts(await loadNumchart());
  const pageScripts = fs.readdirSync(path.join(root, 'src/app/page')).filter((name) => name.endsWith('.js'))
    .map((name) => `src/app/page/${name}`);
  const chartSize = /\b(640|480)\b/;
  // A digit count in a pattern: a field's length, or the clock's grammar read again.
  const digitCount = /(\\d|\[0-9\])\{(\d+,)?\d+\}/;
  // [file, what it must not hold, the fact]
  const cases = [
    ['src/app/page/style.css', chartSize, 'the chart\'s size'],
    ['src/app/page/style.css', /\b\d+(\.\d+)?ch\b/, 'a field\'s length'],
    ['src/app/page/index.html', /maxlength="\d|size="\d/, 'a field\'s length'],
    ...pageScripts.flatMap((file) => [[file, chartSize, 'the chart\'s size'], [file, digitCount, 'a length in a pattern']]),
    ['src/app/page/sw.js', /'[\w.-]+\.(html|mjs|wasm|png|svg|webmanifest)'/, 'a file of the site'],
    ['src/app/web/numchart_api.js', new RegExp(`['"\`](${parts.join('|')})['"\`]`), 'a part\'s name'],
    ['src/app/window/form1.cpp', chartSize, 'the chart\'s size'],
  ];
  for (const [file, pattern, fact] of cases) {
    const text = file.endsWith('.js') || file.endsWith('.cpp') ? code(read(file)) : read(file);
    const found = pattern.exec(text);
    assert.equal(found, null, `${file} writes ${fact} again: ${found?.[0]}`);
  }
});
