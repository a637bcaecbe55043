// The working on a phone: at 360 pixels a tap on a reading, or beside one
// smaller than a finger, shows its steps below the chart.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxOf, session, unable } from './browser.mjs';
import { chartWithTargets, cliReadings, panel, target } from './working_panel.mjs';

test('360 pixels wide: a tap on a reading, or beside it, shows its steps below the chart', { skip: unable('phoneWidth') ?? unable('touch') ?? false }, async () => {
  const s = await session('file', { width: 360, height: 740, scale: 3, touch: true });
  try {
    await chartWithTargets(s);
    const cdp = await s.devtools();
    const tap = async (/** @type {number} */ x, /** @type {number} */ y) => {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    // On a reading, and beside one far smaller than a finger (the
    // pyramid's apex, a few pixels across here).
    const karmicSum = await boxOf(s, target('karmicSum'));
    const apex = await boxOf(s, target('pyramid-0-0'));
    /** @type {[number, number, string, string[]][]} */
    const taps = [
      [karmicSum.x + karmicSum.width / 2, karmicSum.y + karmicSum.height / 2, 'Karmicky sucet: 9(36)', cliReadings.slots.karmicSum.steps],
      [apex.x + apex.width + 8, apex.y + apex.height / 2, `${cliReadings.names.pyramid[0][0]}: 7`, cliReadings.pyramidSteps[0][0]],
    ];
    let before = '';
    for (const [x, y, name, steps] of taps) {
      await tap(x, y);
      await s.waitFor((/** @type {string} */ was) => !document.getElementById('working').hidden &&
        document.getElementById('workingName').textContent !== was, before);
      before = name;
      assert.deepEqual(await panel(s), { name, steps }, `tap at ${x}, ${y}`);
    }
    const chart = await boxOf(s, '#Image');
    const shown = await boxOf(s, '#working');
    assert.ok(shown.y >= chart.y + chart.height && shown.x >= 0 && shown.x + shown.width <= 360, JSON.stringify(shown));
    // The panel's own controls are large enough to touch.
    for (const id of ['workingPrevious', 'workingNext', 'workingClose']) {
      const box = await boxOf(s, `#${id}`);
      assert.ok(box.width >= 24 && box.height >= 24, `${id}: ${box.width} by ${box.height}`);
    }
  } finally {
    await s.done();
  }
});
