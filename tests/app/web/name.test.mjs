// The name through render(): the same chart as numchart-render --name, a
// refused name with its message and no part, and a person's line read by
// the engine's rule.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { LOCALES, loadNumchart, renderWithCli } from './support.mjs';

const NOW = '2024-06-01 12:00:00';
const nc = await loadNumchart();

test('a name gives what numchart-render --name gives', async () => {
  for (const name of ['Jana Nováková', '  anna-MÁRIA  o\u2019neill ', 'Milan']) {
    const fields = { day: '29', month: '12', year: '1975', now: NOW, name };
    const expected = await renderWithCli(fields, LOCALES[0].cli);
    const actual = nc.render({ ...fields, locale: LOCALES[0].web });
    for (const key of ['svg', 'sheet', 'draws', 'readings', 'messages', 'status']) {
      assert.deepEqual(actual[key], expected[key], `${key} for ${name}`);
    }
    assert.equal('nameRefused' in actual, false);
  }
  const sheet = new TextDecoder().decode(nc.render({ day: '29', month: '12', year: '1975', now: NOW, name: 'Jana Nováková' }).sheet);
  assert.match(sheet, /^29\.12\.1975# JANA NOVAKOVA #\r\n/);
});

test('no name, an empty one and one of blanks give the chart without a name', () => {
  const without = nc.render({ day: '29', month: '12', year: '1975', now: NOW });
  for (const name of ['', ' \t ']) {
    const r = nc.render({ day: '29', month: '12', year: '1975', now: NOW, name });
    for (const key of ['svg', 'sheet', 'draws', 'readings', 'messages', 'status', 'nameRefused']) {
      assert.deepEqual(r[key], without[key], `${key} for ${JSON.stringify(name)}`);
    }
  }
});

test('a refused name comes back refused, with its message and no part', async () => {
  const holds = ' Meno môže obsahovať len písmená latinky (aj s diakritikou), medzery, spojovníky a apostrofy.';
  const cases = [
    ['Jana 5', `Meno nemôže obsahovať znak „5“.${holds}`],
    ['Paweł', `Meno nemôže obsahovať znak „ł“ (U+0142).${holds}`],
    ['A'.repeat(nc.nameMaxLength + 1), `Meno môže mať najviac ${nc.nameMaxLength} znakov.`],
  ];
  for (const [name, message] of cases) {
    const r = nc.render({ day: '29', month: '12', year: '1975', now: NOW, name, parts: ['svg', 'sheet', 'draws', 'readings', 'places'] });
    assert.equal(r.nameRefused, true, name);
    assert.equal(r.status, 2, name);
    assert.deepEqual(r.messages, [message], name);
    for (const part of ['svg', 'sheet', 'draws', 'readings', 'places']) assert.equal(part in r, false, `${part} for ${name}`);
    const cli = await renderWithCli({ day: '29', month: '12', year: '1975', now: NOW, name }, LOCALES[0].cli).catch((e) => e);
    // numchart-render writes nothing for it: its outputs are missing.
    assert.equal(cli.code, 'ENOENT', name);
  }
  assert.throws(() => nc.render({ day: '29', month: '12', year: '1975', name: /** @type {any} */ (5) }), TypeError);
  // The module keeps working after a refused name.
  assert.equal(nc.render({ day: '29', month: '12', year: '1975', now: NOW }).status, 0);
});

test('a person on one line, in either order', () => {
  const date = { day: '29', month: '12', year: '1975' };
  /** @type {Array<[string, import('../../../src/app/web/numchart.mjs').PersonLine | null]>} */
  const cases = [
    ['Jana Nováková 29.12.1975', { name: 'Jana Nováková', ...date }],
    ['29.12.1975 Jana Nováková', { name: 'Jana Nováková', ...date }],
    ['29. 12. 1975', { name: '', ...date }],
    ['Jana Nováková', null],
    ['Jana 29.12.1975 Nováková', null],
    ['Jana 05.03.75', { name: 'Jana', day: '5', month: '3', year: '1975' }],
    ['Jana\0 29.12.1975', { name: 'Jana\0', ...date }],
  ];
  for (const [line, person] of cases) assert.deepEqual(nc.personLine(line, NOW), person, line);
  assert.throws(() => nc.personLine(/** @type {any} */ (undefined)), TypeError);
});

test('the name a saved chart is offered under', () => {
  assert.equal(nc.fileStem({ day: '29', month: '12', year: '1975', name: 'Jana Nováková' }), 'numchart-Jana-Novakova-29-12-1975');
  assert.equal(nc.fileStem({ day: '29', month: '12', year: '1975' }), 'numchart-29-12-1975');
  assert.equal(nc.fileStem({ day: '29', month: '12', year: '1975', name: 'Jana 5' }), 'numchart-29-12-1975');
});
