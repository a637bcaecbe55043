// The page judges a client file exactly as the window and the shell do: the
// module reads each file of a table, and numchart-render --clients-import
// reads the same file into a fresh list of its own; the refused rows (line
// and reason) and the list written back are the same.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { loadNumchart } from './support.mjs';

const nc = await loadNumchart();
const HEADER = 'meno,den,mesiac,rok,poznamka\r\n';

/** @type {Array<[string, string, 'csv' | 'json']>} */
const FILES = [
  ['good rows', HEADER + 'Jana Nováková,05,03,1980,\r\n"Ľudovít Štúr",29,10,1815,"básnik, ""buditeľ""\r\nrodák"\r\n', 'csv'],
  ['bad rows among good ones', HEADER + 'Eva,31,2,2000,\r\nR2-D2,1,1,2000,\r\nEva,1,1\r\nEva,1,1,2000,x,y\r\n' +
    `Eva,1,1,2000,${'x'.repeat(9000)}\r\n,,1,2000,\r\nJana Nováková,5,3,1980,'=1+1\r\n`, 'csv'],
  ['the same client twice', HEADER + 'jana novakova,5,3,1980,stará\r\nJana Nováková,05,03,1980,\r\n', 'csv'],
  ['a wrong header', 'meno;datum\r\nEva;1.1.2000\r\n', 'csv'],
  ['binary', '\u0089PNG\r\n\u001a\n\u0000\u0000\u0000\rIHDR', 'csv'],
  ['JSON', '[\n{"meno":"Jana Nováková","den":"5","mesiac":"3","rok":"1980","poznamka":"=x"},\n' +
    '{"meno":"Eva","den":"31","mesiac":"2","rok":"2000","poznamka":""},\n"Eva"\n]\n', 'json'],
  ['JSON cut short', '[{"meno":"Jana', 'json'],
];

// numchart-render with a data folder of its own: its status and both streams.
function runCli(args, home, input) {
  return new Promise((resolve, reject) => {
    const child = execFile(process.env.NUMCHART_RENDER ?? 'numchart-render', args,
      { env: { ...process.env, XDG_DATA_HOME: home }, maxBuffer: 1 << 26 },
      (error, stdout, stderr) => {
        if (error && typeof error.code !== 'number') reject(error);
        else resolve({ status: error ? error.code : 0, stdout, stderr });
      });
    child.stdin?.end(input ?? '');
  });
}

for (const [what, text, format] of FILES) {
  test(`a client file is read as numchart-render reads it: ${what}`, async () => {
    const dir = await mkdtemp(path.join(tmpdir(), 'numchart-clients-'));
    try {
      const file = path.join(dir, `klienti.${format}`);
      await writeFile(file, text);
      const cli = await runCli(['--clients-import', file], path.join(dir, 'data'));
      const read = nc.clients.read(text, format);
      const refusedByCli = cli.stderr.split('\n').filter((line) => line.includes(': riadok ')).map((line) => {
        const [, lineNumber, reason] = /: riadok (\d+): (.*)$/.exec(line) ?? [];
        return { line: Number(lineNumber), reason };
      });
      assert.deepEqual(read.refused, refusedByCli);
      assert.equal(read.fileRefusal !== '', cli.stderr.includes('Súbor nie je'), cli.stderr);
      if (read.fileRefusal !== '') assert.ok(cli.stderr.includes(read.fileRefusal), cli.stderr);
      const exported = await runCli(['--clients-export', '-'], path.join(dir, 'data'));
      assert.equal(exported.status, 0, exported.stderr);
      assert.equal(nc.clients.write(read.clients, 'csv'), exported.stdout);
    } finally {
      await rm(dir, { recursive: true, force: true });
    }
  });
}

test('a formula cell is written with an apostrophe and read back without it, in both formats', () => {
  const list = [
    { name: 'Jana Nováková', day: '5', month: '3', year: '1980', note: '=HYPERLINK("http://x")' },
    { name: 'Eva', day: '1', month: '1', year: '2000', note: '+421 900' },
  ];
  const csv = nc.clients.write(list, 'csv');
  assert.ok(csv.startsWith(HEADER));
  assert.ok(csv.includes(`,"'=HYPERLINK(""http://x"")"\r\n`), csv);
  assert.ok(csv.includes(",'+421 900\r\n"), csv);
  for (const format of /** @type {const} */ (['csv', 'json'])) {
    assert.deepEqual(nc.clients.read(nc.clients.write(list, format), format).clients, list);
  }
});

test('the same client has the same key, and a refused one says why', () => {
  const jana = nc.clients.check({ name: ' Jana Nováková ', day: '05', month: '03', year: '1980', note: '' });
  assert.deepEqual(jana.client, { name: 'Jana Nováková', day: '5', month: '3', year: '1980', note: '' });
  assert.equal(nc.clients.check({ name: 'JANA NOVAKOVA', day: '5', month: '3', year: '1980' }).key, jana.key);
  assert.notEqual(nc.clients.check({ name: 'Jana Nováková', day: '3', month: '5', year: '1980' }).key, jana.key);
  const kept = { name: 'Jana Nováková', day: '5', month: '3', year: '1980', note: 'prvá' };
  assert.deepEqual(nc.clients.merge(kept, { ...kept, name: 'JANA NOVÁKOVÁ', note: '' }), { ...kept, name: 'JANA NOVÁKOVÁ' });
  assert.deepEqual(nc.clients.merge(kept, { ...kept, note: 'druhá' }), { ...kept, note: 'druhá' });
  const refused = nc.clients.check({ name: 'Eva', day: '30', month: '2', year: '2000' });
  assert.deepEqual([refused.client, refused.refusal, refused.key], [null, 'ten mesiac nemá toľko dní', '']);
  // @ts-expect-error: a name that is no string
  assert.throws(() => nc.clients.check({ name: 5 }), TypeError);
  // @ts-expect-error: a format that is neither
  assert.throws(() => nc.clients.read('', 'xml'), RangeError);
});

test('search finds by name, case and diacritics aside, and by date', () => {
  const list = [
    { name: 'Ľudovít Štúr', day: '29', month: '10', year: '1815', note: '' },
    { name: 'Jana Nováková', day: '5', month: '3', year: '1980', note: '' },
    { name: 'Štefan Novák', day: '29', month: '12', year: '1975', note: '' },
  ];
  nc.clients.index(list);
  /** @type {Array<[string, number[]]>} */
  const cases = [
    ['', [0, 1, 2]], ['stur', [0]], ['ŠTÚR', [0]], ['novak', [1, 2]], ['stef nov', [2]], ['29', [0, 2]],
    ['29.12', [2]], ['1975', [2]], ['05.03.1980', [1]], ['9.12', []], ['nikto', []],
  ];
  for (const [query, found] of cases) assert.deepEqual(nc.clients.search(query), found, query);
});
