// The working on a phone that is turned: the panel open below the chart in
// portrait (390 by 844), and the phone turned to landscape (844 by 390),
// where the chart alone fills the screen: the panel comes back into view.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { engine, session, unable } from './browser.mjs';
import { chartWithTargets, target } from './working_panel.mjs';

test('the panel open, the phone turned: the panel comes into view', { skip: unable('phoneWidth') ?? false }, async () => {
  const s = await session('file', { width: 390, height: 844, touch: engine === 'chromium' && !unable('touch') });
  try {
    await chartWithTargets(s);
    await s.click(target('karmicSum'));
    await s.waitFor(() => !document.getElementById('working').hidden);
    await s.evaluate(() => scrollTo({ top: 0, behavior: 'instant' }));
    await s.resize(844, 390);
    await s.waitFor(() => innerWidth === 844);
    // Turned, the chart alone fills the screen: the panel, below it, is brought into view.
    await s.waitFor(() => {
      const r = document.getElementById('working').getBoundingClientRect();
      return r.top >= 0 && r.top < innerHeight;
    });
    assert.equal(await s.evaluate(() => document.getElementById('workingName').textContent), 'Karmicky sucet: 9(36)');
  } finally {
    await s.done();
  }
});
