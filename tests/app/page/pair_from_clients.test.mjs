// The second person picked from the clients kept on this device: a client
// saved from its chart, then, from another chart, "Porovnať" and the client
// chosen from the dialog's list by keys.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chartOf, focusedId, session } from './browser.mjs';
import { pairState } from './pair_page.mjs';

test('a kept client is the second person, chosen by keys', async () => {
  const s = await session('http', { width: 1400, height: 900 });
  try {
    await chartOf(s, '5', '3', '1980');
    await s.focus('#clientSave');
    await s.press('Enter');
    await s.waitFor(() => document.getElementById('clientFormDialog').open);
    assert.equal(await focusedId(s), 'clientName');
    await s.type('Peter Kováč');
    await s.focus('#clientFormSave');
    await s.press('Enter');
    await s.waitFor(() => !document.getElementById('clientFormDialog').open);
    await s.waitForSelector('html[data-chart-settled]');
    await s.focus('#Novy');
    await s.press('Enter');
    await chartOf(s, '29', '12', '1975');
    await s.focus('#compare');
    await s.press('Enter');
    await s.waitForSelector('#compareBox[open]');
    await s.waitForSelector('#compareClients:not([hidden])');
    await s.focus('#compareClient');
    await s.press('ArrowDown');
    const typed = await s.evaluate(() => ['compareName', 'compareDay', 'compareMonth', 'compareYear']
      .map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value));
    assert.deepEqual(typed, ['Peter Kováč', '5', '3', '1980']);
    await s.focus('#compareStart');
    await s.press('Enter');
    await s.waitForSelector('#pairView:not([hidden])');
    assert.deepEqual((await pairState(s)).captions, ['29.12.1975', 'Peter Kováč, 5.3.1980']);
    await s.done();
  } finally {
    await s.close();
  }
});
