// Every fact that the window, the page, the shell and the module share has
// one owner: the sources under src/ write it in one file, and every other
// file takes it from there. A copy that comes back fails here, naming the
// file and the line, before it can disagree with its owner.
//
// A fact is a row of the table below: what it is, the file that owns it,
// and how it looks when written. text(value) is a string literal (C++ or
// JavaScript) that holds exactly the value, or an HTML element's text or an
// attribute that is exactly the value; a regular expression is for a fact
// that is a number or a part of a longer text. The owner writes it exactly
// once; no other source writes it at all. Comments do not count.
//
// Usage: node --test tests/scripts/one_owner.test.mjs
// (NUMCHART_SOURCE_ROOT: another tree to check, as the test of this check does)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = process.env.NUMCHART_SOURCE_ROOT ??
  path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

const escape = (value) => value.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// A literal that holds exactly value: '...', "..." or `...` (not after a
// backslash, so that a quote inside a longer text is no literal), or HTML
// text or an attribute's value.
function text(value) {
  const v = escape(value);
  return new RegExp(`(?<!\\\\)(['"\`])${v}(?<!\\\\)\\1|>\\s*${v}\\s*<|="${v}"`, 'g');
}

const cxx = /\.(cpp|h)$/;

// [the fact, its owner, how it is written, which sources may not write it
// (all of them when left out)]
const facts = [
  ['the other spelling of the JPEG extension', 'src/app/export/chart_format.cpp', text('.jpeg')],
  ['the --format value of that spelling', 'src/app/export/chart_format.cpp', text('jpeg'), cxx],
  ['the largest --scale', 'src/app/cli/options.cpp', /\bkLargestScale = \d+|\bat most \d+\b/g, cxx],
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
