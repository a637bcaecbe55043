// Every fact that the window, the page, the shell and the module share has
// one owner: the sources under src/ write it in one file, and every other
// file takes it from there. A copy that comes back fails here, naming the
// file and the line, before it can disagree with its owner.
//
// A fact is a row of the table below: what it is, the file that owns it,
// how it looks when written (text() and caption() below, or a regular
// expression for a number or a part of a longer text), and which sources
// may not write it. The owner writes it exactly once; no other source
// writes it at all. Comments do not count. A new fact is one more row.
//
// Usage: node --test tests/scripts/one_owner.test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

const read = (file) => fs.readFileSync(path.join(root, file), 'utf8');
const escape = (value) => value.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// A literal that holds exactly value: '...', "..." or `...` (not after a
// backslash, so that a quote inside a longer text is no literal), an HTML
// element's text or a field's value attribute.
function text(value) {
  const v = escape(value);
  return new RegExp(`(?<!\\\\)(['"\`])${v}(?<!\\\\)\\1|>\\s*${v}\\s*<|value="${v}"`, 'g');
}

// A control's caption. One that is also the control's name ("Tlac") counts
// only where it is shown: as an element's text, as a value in a table of
// texts, or after another argument or field, never as the name by which
// code finds the control.
function caption(value, control) {
  if (value !== control) return text(value);
  const v = escape(value);
  return new RegExp(`>\\s*${v}\\s*<|(:|textContent\\s*=)\\s*(['"\`])${v}\\2|[")], (QStringLiteral\\()?u?"${v}"\\)*[)}]`, 'g');
}

const cxx = /\.(cpp|h)$/;
const notChart = /^(?!src\/chart\/)/;

// [the fact, its owner, how it is written, which sources may not write it
// (all of them when left out)]
const facts = [
  ['the other spelling of the JPEG extension', 'src/run/form_facts.h', text('.jpeg')],
  ['the --format value of that spelling', 'src/run/form_facts.h', text('jpeg'), cxx],
  ['the largest --scale', 'src/app/cli/options.cpp', /\bkLargestScale = \d+|\bat most \d+\b/g, cxx],
  // Every row of the captions' table; the chart's own labels ("Meno:" on
  // the chart) are another fact.
  ...[...read('src/run/form_facts.h').matchAll(/^\s*\{"(\w+)", "([^"]+)"\},$/gm)]
    .map(([, control, shown]) => [`the caption of ${control}`, 'src/run/form_facts.h', caption(shown, control), notChart]),
  ['the date check\'s caption', 'src/numerology/date_checks.h', text('Chyba')],
  ['the year the form opens with', 'src/run/form_facts.h', text('2000')],
  ['the name a saved chart is offered under', 'src/run/form_facts.h', /numchart-(\{day\}|%1-%2-%3(?!-)|\$\{[\w.]*day\}-\$\{[\w.]*month\}-\$\{[\w.]*year\}(?!-))/g],
  // What every surface calls the readings: the shell, the window's tooltip
  // and, through the readings JSON, the page.
  ...[['the time of the chart', text('Čas výpočtu')], ['a nine-year cycle', /[Dd]ev[aä][tť]ro[cč]n[yý] [zž]ivotn[yý] cykl?us/g],
    ['a cell of the grid', /Mrie[zž]ka, /g], ['a cell of the pyramid', /Pyram[ií]da, /g],
    ['an entry of the level table', /[UÚ]rove[nň]e?,? (["'`]|\$\{)/g]]
    .map(([what, written]) => [`the name of ${what}`, 'src/chart/reading_names.cpp', written]),
  // The time of day's folding: its marker for a locale whose own the font
  // lacks, and the blanks and signs at the ends that went with the zone.
  ['the time of day\'s "AM"', 'src/chart/time_format.cpp', text('AM')],
  ['the time of day\'s "PM"', 'src/chart/time_format.cpp', text('PM')],
  ['the trimming of what went with the zone', 'src/chart/time_format.cpp', /\bisalnum\b|\[0-9A-Za-z\]/g],
  ['the JPEG quality', 'src/run/form_facts.h',
    /\bkJpegQuality = \d+|\bJpegQuality\s*=\s*\d*\.?\d|jpeg_set_quality\([^,]+,\s*\d|['"]image\/jpeg['"],\s*0?\.\d/g],
];

const sourceTypes = /\.(cpp|h|js|mjs|html|in)$/;

function sourcesUnder(folder) {
  return fs.readdirSync(path.join(root, folder), { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return sourcesUnder(file);
    return entry.isFile() && sourceTypes.test(entry.name) ? [file] : [];
  });
}

// A source without its comments (which may name a fact in words), with its
// lines kept where they were.
function code(file, source) {
  const blank = (comment) => comment.replace(/[^\n]/g, ' ');
  if (file.endsWith('.html')) return source.replace(/<!--[\s\S]*?-->/g, blank);
  return source.replace(/\/\*[\s\S]*?\*\//g, blank).replace(/(^|\s)\/\/.*$/gm, (c, before) => before + blank(c.slice(before.length)));
}

const lineOf = (source, index) => source.slice(0, index).split('\n').length;

test('every shared fact is written by its owner alone, once', () => {
  const sources = sourcesUnder('src').map((file) => [file, code(file, fs.readFileSync(path.join(root, file), 'utf8'))]);
  assert.ok(sources.length > 0, `no sources under ${root}/src`);
  const faults = [];
  for (const [fact, owner, pattern, where = /$/] of facts) {
    let inOwner = 0;
    for (const [file, source] of sources.filter(([file]) => where.test(file))) {
      for (const found of source.matchAll(pattern)) {
        if (file === owner) inOwner += 1;
        else faults.push(`${file}:${lineOf(source, found.index)} writes ${fact} again (${found[0].trim()}); ${owner} owns it`);
      }
    }
    if (inOwner !== 1) faults.push(`${owner} writes ${fact} ${inOwner} times, not once`);
  }
  assert.deepEqual(faults, []);
});
