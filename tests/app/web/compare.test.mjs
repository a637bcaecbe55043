// Two people through compare(): what numchart-render --compare writes, the
// same flags on both people, and refusals kept apart by person.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { loadNumchart } from './support.mjs';

const NOW = '2024-06-01 12:00:00';
const nc = await loadNumchart();

const JANA = { day: '29', month: '12', year: '1975', name: 'Jana Nováková' };
const PETER = { day: '5', month: '3', year: '1980', name: 'Peter Kováč' };

/** @param {string[]} args */
async function compareWithCli(args) {
  const dir = await mkdtemp(path.join(tmpdir(), 'numchart-compare-'));
  try {
    const render = process.env.NUMCHART_RENDER;
    if (!render) throw new Error('NUMCHART_RENDER is not set: the test needs it');
    const run = (/** @type {string[]} */ extra) => new Promise((resolve, reject) => {
      execFile(render, ['--compare', ...args, '--now', NOW, ...extra], { cwd: dir, env: { ...process.env, LC_ALL: 'en_US.UTF-8' } },
        (error, stdout) => (error && typeof error.code !== 'number' ? reject(error) : resolve(stdout)));
    });
    const text = await run([]);
    await run(['-o', 'pair.svg', '--readings', 'pair.json']);
    return {
      text,
      svg: (await readFile(path.join(dir, 'pair.svg'))).toString('utf8'),
      pair: JSON.parse((await readFile(path.join(dir, 'pair.json'))).toString('utf8')),
    };
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

test('compare() gives what numchart-render --compare gives', async () => {
  const alone = { day: '29', month: '12', year: '1975' };
  const cases = [
    { left: JANA, right: PETER, args: ['29.12.1975 Jana Nováková', '5.3.1980 Peter Kováč'] },
    { left: alone, right: alone, args: ['29.12.1975', '29.12.1975'] },
  ];
  for (const { left, right, args } of cases) {
    const expected = await compareWithCli(args);
    const actual = nc.compare({ left, right, now: NOW, locale: 'en-US' });
    assert.equal(actual.status, 0);
    assert.deepEqual(actual.messages, [[], []]);
    assert.equal(actual.svg, expected.svg, `svg of ${args}`);
    assert.deepEqual(actual.pair, expected.pair, `pair of ${args}`);
    assert.equal(actual.text, expected.text, `text of ${args}`);
  }
});

test('both people carry the same flags, and the count counts them', () => {
  const { pair } = nc.compare({ left: JANA, right: PETER, now: NOW });
  assert.ok(pair);
  const [a, b] = pair.people;
  let flagged = 0;
  for (const [key, slot] of Object.entries(a.slots)) {
    assert.equal(slot.shared, b.slots[/** @type {keyof typeof b.slots} */ (key)].shared, key);
    if (slot.shared) {
      flagged += 1;
      assert.equal(slot.text.replace(/\(\d+\)$/, ''), b.slots[/** @type {keyof typeof b.slots} */ (key)].text.replace(/\(\d+\)$/, ''));
    }
  }
  for (const table of /** @type {const} */ (['gridShared', 'levelsShared', 'pyramidShared'])) {
    assert.deepEqual(a[table], b[table], table);
    flagged += a[table].flat().filter(Boolean).length;
  }
  assert.equal(flagged, pair.shared.count);
  assert.ok(pair.shared.count > 0 && pair.shared.count < pair.shared.of);
});

test('a refused date or name is kept with its person', () => {
  const rejected = nc.compare({ left: JANA, right: { day: '31', month: '4', year: '2000' }, now: NOW });
  assert.equal(rejected.status, 2);
  assert.deepEqual(rejected.messages, [[], ['Chybne zadany den!']]);
  assert.ok(rejected.svg?.includes('Zhodn'));

  const refused = nc.compare({ left: { ...JANA, name: 'Jana 5' }, right: PETER, now: NOW });
  assert.equal(refused.status, 2);
  assert.equal(refused.nameRefused, true);
  assert.equal(refused.messages[0].length, 1);
  assert.match(refused.messages[0][0], /„5“/);
  assert.deepEqual(refused.messages[1], []);
  assert.equal(refused.svg, undefined);

  assert.throws(() => nc.compare(/** @type {any} */ ({ left: JANA })), TypeError);
  assert.throws(() => nc.compare({ left: JANA, right: { day: 'x', month: '1', year: '2000' } }), RangeError);
});
