// A chart opened by a link with its date: back (a phone's back gesture)
// goes to date entry on the page itself, not to what came before it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Ways, rowShown, session, unable } from './browser.mjs';

for (const way of Ways) {
  test(`opened from ${way}: back from a chart opened by its link goes to date entry`, { skip: unable('backOverUngestured') ?? false }, async () => {
    const s = await session(way, { hash: '#29.12.1975' });
    try {
      await s.waitFor(() => document.getElementById('chartTitle').textContent.endsWith(' 29.12.1975'));
      await s.back();
      await s.waitFor(() => !document.getElementById('dateRow').hidden);
      assert.equal(await rowShown(s), 'date');
      assert.equal(await s.evaluate(() => location.hash), '');
      assert.ok((await s.evaluate(() => location.search)).includes('now='), 'the page itself, not what came before it');
    } finally {
      await s.done();
    }
  });
}
