// The runner of one node:test file as one CTest line (node_test.mjs), on a
// table of small test files: its exit status and what it says.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const runner = path.join(path.dirname(fileURLToPath(import.meta.url)), 'node_test.mjs');

const cases = [
  // name, the file's tests, exit status, a line it says (or null)
  ['all pass', "test('a', () => {}); test('b', async (t) => { await t.test('c', () => {}); });", 0, null],
  ['all skipped', "test('a', { skip: 'no printer' }, () => {}); test('b', (t) => { t.skip('no touch'); });", 77,
    'skipped: b: no touch'],
  ['some skipped', "test('a', { skip: 'no printer' }, () => {}); test('b', () => {});", 1,
    'put the skipped tests in a file of their own'],
  ['a subtest skipped', "test('a', async (t) => { await t.test('b', { skip: 'no pdf' }, () => {}); });", 1,
    'put the skipped tests in a file of their own'],
  ['one fails, one skipped', "test('a', { skip: 'no' }, () => {}); test('b', () => { throw new Error('x'); });", 1, null],
  ['no test', '', 1, 'no test ran'],
  ['the file throws', "throw new Error('boom');", 1, null],
];

test('the outcome is what ran: passed, skipped whole (77) or failed', () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'numchart-node-test-'));
  try {
    for (const [name, tests, status, says] of cases) {
      const file = path.join(work, `${name.replace(/\W/g, '_')}.test.mjs`);
      fs.writeFileSync(file, `import { test } from 'node:test';\n${tests}\n`);
      // As CTest starts it: not inside another node:test run.
      const env = { ...process.env };
      delete env.NODE_TEST_CONTEXT;
      const result = spawnSync(process.execPath, [runner, file], { encoding: 'utf8', env });
      assert.equal(result.status, status, `${name}: ${result.stdout}${result.stderr}`);
      if (says) assert.ok(result.stdout.includes(says), `${name} says "${says}": ${result.stdout}`);
    }
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});
