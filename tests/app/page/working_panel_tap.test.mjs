// The working on a phone: at 360 pixels a tap on a reading, or beside one
// smaller than a finger, shows its steps below the chart; a tap takes the
// nearest reading, so that a finger's square around a lone reading is its
// own, and a tap beside the open one, or a second tap on it, keeps it open.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxOf, session, unable } from './browser.mjs';
import { chartWithTargets, cliReadings, countClosings, panel, target } from './working_panel.mjs';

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

test('360 pixels wide: a finger\'s square around a lone reading takes it; a tap beside the open one keeps it', { skip: unable('phoneWidth') ?? unable('touch') ?? false }, async () => {
  const s = await session('file', { width: 360, height: 740, scale: 3, touch: true });
  try {
    await chartWithTargets(s);
    await countClosings(s);
    const cdp = await s.devtools();
    const tap = async (/** @type {number} */ x, /** @type {number} */ y) => {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    const centre = async (/** @type {string} */ id) => {
      const box = await boxOf(s, target(id));
      return { x: box.x + box.width / 2, y: box.y + box.height / 2, box };
    };
    const opened = (/** @type {string} */ name) =>
      s.waitFor((/** @type {string} */ n) => document.getElementById('workingName').textContent === n, name);
    const karmic = await centre('karmicSum');
    const apex = await centre('pyramid-0-0');
    const soul = await centre('soulTarot');
    const apexName = `${cliReadings.names.pyramid[0][0]}: 7`;
    const soulName = `${cliReadings.slots.soulTarot.name}: ${cliReadings.slots.soulTarot.text}`;
    // Around the apex, a digit a few pixels across: 11 pixels left, right
    // and below its centre are still the apex (above it the chart ends).
    for (const [dx, dy] of [[-11, 0], [11, 0], [0, 11]]) {
      await tap(karmic.x, karmic.y);
      await opened('Karmicky sucet: 9(36)');
      await tap(apex.x + dx, apex.y + dy);
      await opened(apexName);
    }
    // "Tarot duse", open: a tap 4 pixels beside it, then a double tap on it.
    await tap(soul.x, soul.y);
    await opened(soulName);
    await tap(soul.box.x + soul.box.width + 4, soul.y);
    await tap(soul.x, soul.y);
    await tap(soul.x, soul.y);
    // A last tap elsewhere shows that the taps before it were all taken.
    await tap(karmic.x, karmic.y);
    await opened('Karmicky sucet: 9(36)');
    assert.equal(await s.evaluate(() => window.panelClosings), 0, 'the panel never closed');
  } finally {
    await s.done();
  }
});
