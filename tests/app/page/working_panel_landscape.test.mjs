// The working on a phone held sideways (844 by 390): the panel lies below
// the chart, out of sight, and a tap on another number brings it, with its
// new content, into view; a double tap on a number opens its panel and
// keeps it open. Taps where the engine emulates a touch screen, clicks
// elsewhere.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { engine, session, unable } from './browser.mjs';
import { Readings, chartWithTargets, countClosings, panel, target } from './working_panel.mjs';

// Back to the top of the page, as a finger scrolls it, until the panel is
// out of sight (at once: Firefox may glide there otherwise, and a scroll of
// its own may still come after the panel's).
/** @param {import('./browser.mjs').Session} s */
const scrollToTop = (s) => s.waitFor(() => {
  scrollTo({ top: 0, behavior: 'instant' });
  const panel = document.getElementById('working');
  return panel.hidden || panel.getBoundingClientRect().top >= innerHeight;
});

test('844 by 390: each tap on another number brings the panel into view; a double tap keeps it open', async () => {
  const s = await session('file', { width: 844, height: 390, touch: engine === 'chromium' && !unable('touch') });
  try {
    await chartWithTargets(s);
    await countClosings(s);
    for (const [id, name, steps] of Readings) {
      // Back up to the chart, where the next number is: the panel out of sight.
      await scrollToTop(s);
      await s.click(target(id));
      await s.waitFor((n) => document.getElementById('workingName').textContent === n, name);
      assert.deepEqual(await panel(s), { name, steps });
      await s.waitFor(() => {
        const r = document.getElementById('working').getBoundingClientRect();
        return r.top >= 0 && r.top < innerHeight;
      });
    }
    // A double tap on a number: open, and still open.
    await scrollToTop(s);
    const [id, name] = Readings[0];
    await s.click(target(id));
    await s.click(target(id));
    // A tap on another number after it shows that both taps were taken.
    const [otherId, otherName] = Readings[1];
    await scrollToTop(s);
    assert.notEqual(await panel(s), null, 'the double tap left its panel open');
    await s.waitFor((n) => document.getElementById('workingName').textContent === n, name);
    await s.click(target(otherId));
    await s.waitFor((n) => document.getElementById('workingName').textContent === n, otherName);
    assert.equal(await s.evaluate(() => window.panelClosings), 0, 'the panel never closed');
  } finally {
    await s.done();
  }
});
