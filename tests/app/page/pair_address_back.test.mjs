// Back from a pair opened by its address returns to the first person's
// chart, as back from a chart returns to date entry.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { session, unable } from './browser.mjs';
import { PairHash, expectNamedPair } from './pair_page.mjs';

test("back from the pair's address returns to the first person's chart", { skip: unable('backOverUngestured') ?? false }, async () => {
  const s = await session('http', { width: 1400, height: 900, hash: PairHash });
  try {
    await expectNamedPair(s, 'opened');
    await s.back();
    await s.waitForSelector('#pairView[hidden]');
    assert.equal(await s.evaluate(() => location.hash), '#29.12.1975/Jana%20Nov%C3%A1kov%C3%A1');
    assert.equal(await s.evaluate(() => document.getElementById('chartRow').hidden), false);
    assert.equal(await s.evaluate(() => document.title), 'numchart – Jana Nováková, 29.12.1975');
    await s.done();
  } finally {
    await s.close();
  }
});
