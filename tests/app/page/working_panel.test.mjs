// The working behind the chart's numbers: a click on a reading (or beside a
// small one) opens a panel with its steps, beside the chart on a wide screen
// and below it on a narrower one; the keyboard alone reaches every reading,
// moves the panel along and closes it with Escape; a screen reader finds the
// steps (its tree: working_panel_tree; a tap: working_panel_tap). The steps
// shown are the command line's for the same date.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { axeViolations, boxOf, chartOf, focusedId, session } from './browser.mjs';
import {
  Readings, chartWithTargets, cliReadings, drawnAndTargets, panel, readingFocused, readingsOf, shownText, target,
} from './working_panel.mjs';

test('the command line gives the steps the tests compare with', () => {
  assert.deepEqual(cliReadings.slots.karmicSum.steps, ['2+9+1+2+1+9+7+5 = 36', '3+6 = 9 -> 9(36)']);
  for (const [, , steps] of Readings) assert.ok(steps.length > 0);
});

test('a click on a reading shows its steps beside the chart, or below it on a narrower screen', async () => {
  for (const [width, where] of /** @type {[number, string][]} */ ([[1200, 'beside'], [800, 'below']])) {
    const s = await session('file', { width, height: 900 });
    try {
      await chartWithTargets(s);
      assert.equal(await panel(s), null, 'no panel before a click');
      for (const [id, name, steps] of Readings) {
        await s.click(target(id));
        assert.deepEqual(await panel(s), { name, steps }, `${id} at ${width}`);
        assert.equal(await s.evaluate((/** @type {string} */ sel) => document.querySelector(sel)?.getAttribute('aria-expanded'), target(id)), 'true');
      }
      const chart = await boxOf(s, '#Image');
      const shown = await boxOf(s, '#working');
      if (where === 'beside') assert.ok(shown.x >= chart.x + chart.width && shown.y < chart.y + chart.height, `beside: ${JSON.stringify({ chart, shown })}`);
      else assert.ok(shown.y >= chart.y + chart.height, `below: ${JSON.stringify({ chart, shown })}`);

      // Beside a small reading (the pyramid's apex, a single digit): the
      // nearest reading within reach.
      const apex = await boxOf(s, target('pyramid-0-0'));
      await s.clickAt(apex.x + apex.width + 4, apex.y + apex.height / 2);
      assert.deepEqual(await panel(s), { name: `${cliReadings.names.pyramid[0][0]}: 7`, steps: cliReadings.pyramidSteps[0][0] });

      // Clicked again (the second click of a double click) it stays open;
      // Enter on its target, or "Zavrieť", closes it.
      await s.click(target('pyramid-0-0'));
      assert.deepEqual(await panel(s), { name: `${cliReadings.names.pyramid[0][0]}: 7`, steps: cliReadings.pyramidSteps[0][0] }, 'kept open by a second click');
      assert.equal(await readingFocused(s), 'pyramid-0-0');
      await s.press('Enter');
      assert.equal(await panel(s), null, 'closed by its reading');
      await s.click(target('karmicSum'));
      await s.click('#workingClose');
      assert.equal(await panel(s), null, 'closed by its button');
    } finally {
      await s.done();
    }
  }
});

// Where the chart draws each reading, read from its SVG: every target lies
// over its own text (a grid's or a level's cell is drawn in pieces, a digit
// or an entry each), and a click on a drawn text of the table's readings
// opens a reading that shows that text, whichever target the click lands on.
test('each target covers its own drawn text, and a click on a drawn text opens its reading', async () => {
  /** @typedef {import('./browser.mjs').Box} Box */
  const middle = (/** @type {Box} */ box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
  const inside = (/** @type {{ x: number, y: number }} */ { x, y }, /** @type {Box} */ box) => x > box.x && x < box.x + box.width && y > box.y && y < box.y + box.height;
  for (const width of [1200, 800]) {
    const s = await session('file', { width, height: 900 });
    try {
      await chartWithTargets(s);
      const { drawn, targets } = await drawnAndTargets(s);
      assert.ok(targets.length > 40, `${targets.length} targets`);
      for (const { id, box } of targets) {
        const covered = drawn.filter((text) => inside(middle(text.box), box)).map(({ text }) => text).join('');
        assert.equal(covered, shownText(cliReadings, id), `${id} at ${width}: the drawn text its target ${JSON.stringify(box)} covers`);
      }
      const texts = new Set(Readings.map(([id]) => shownText(cliReadings, id)));
      const clicked = drawn.filter(({ text }) => texts.has(text));
      assert.ok(clicked.length >= 3, `drawn: ${clicked.map(({ text }) => text)}`);
      for (const { text, box } of clicked) {
        const { x, y } = middle(box);
        await s.clickAt(x, y);
        const opened = await panel(s);
        assert.ok(opened?.name.endsWith(`: ${text}`), `a click on the drawn ${text} at ${width} opened ${opened?.name}`);
        await s.click('#workingClose');
      }
    } finally {
      await s.done();
    }
  }
});

test('by keyboard alone: to the readings, along them with the panel, into the panel, and Escape', async () => {
  const s = await session('file');
  try {
    await chartWithTargets(s);
    // After Enter the focus is on "Novy vypocet"; the readings are one Tab
    // stop before the chart's buttons.
    assert.equal(await focusedId(s), 'Novy');
    await s.press('Shift+Tab');
    await s.press('Shift+Tab');
    assert.equal(await readingFocused(s), 'date');
    const order = [];
    for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown']) {
      await s.press(key);
      order.push(await readingFocused(s));
    }
    const slotsWithSteps = Object.entries(cliReadings.slots).filter(([, slot]) => slot.steps.length > 0).map(([key]) => key);
    assert.deepEqual(order, slotsWithSteps.slice(1, 4));
    // Back to the karmic sum, then Enter opens it.
    while ((await readingFocused(s)) !== 'karmicSum') await s.press('ArrowUp');
    await s.press('Enter');
    assert.deepEqual(await panel(s), { name: 'Karmicky sucet: 9(36)', steps: cliReadings.slots.karmicSum.steps });
    // The panel follows the focus along the readings.
    await s.press('ArrowDown');
    assert.equal(await readingFocused(s), 'karma');
    assert.deepEqual(await panel(s), { name: 'Karma: 63', steps: cliReadings.slots.karma.steps });
    // Into the panel: its buttons move through the readings too.
    await s.press('Tab');
    assert.equal(await focusedId(s), 'workingPrevious');
    await s.press('Enter');
    assert.deepEqual(await panel(s), { name: 'Karmicky sucet: 9(36)', steps: cliReadings.slots.karmicSum.steps });
    await s.press('Tab');
    assert.equal(await focusedId(s), 'workingNext');
    await s.press('Enter');
    await s.press('Enter');
    assert.equal((await panel(s))?.name, `${'Vonkajsi tarot'}: ${cliReadings.slots.outerTarot.text}`);
    // Escape closes it, and the reading it showed has the focus.
    await s.press('Escape');
    assert.equal(await panel(s), null);
    assert.equal(await readingFocused(s), 'outerTarot');
    // The last and the first reading, and Escape from the reading itself.
    await s.press('End');
    assert.equal(await readingFocused(s), 'pyramid-3-2');
    await s.press('Enter');
    assert.equal((await panel(s))?.name, `${cliReadings.names.pyramid[3][2]}: ${cliReadings.pyramid[3][2]}`);
    await s.press('Escape');
    assert.equal(await panel(s), null);
    assert.equal(await readingFocused(s), 'pyramid-3-2');
    await s.press('Home');
    assert.equal(await readingFocused(s), 'date');
  } finally {
    await s.done();
  }
});
test('for a screen reader: the open reading described by its steps, the steps said, no axe violation', async () => {
  const s = await session('file');
  try {
    await chartWithTargets(s);
    await s.focus(target('karmicSum'));
    await s.press('Enter');
    const steps = cliReadings.slots.karmicSum.steps;
    const seen = await s.evaluate((sel) => {
      const button = document.querySelector(sel);
      const describedBy = document.getElementById(button.getAttribute('aria-describedby') ?? '');
      const panel = document.getElementById(button.getAttribute('aria-controls'));
      return {
        label: button.getAttribute('aria-label'),
        expanded: button.getAttribute('aria-expanded'),
        description: [...(describedBy?.children ?? [])].map((item) => item.textContent),
        panelName: document.getElementById(panel.getAttribute('aria-labelledby')).textContent,
        said: [...document.querySelectorAll('[aria-live="polite"]')].map((live) => live.textContent).join(''),
      };
    }, target('karmicSum'));
    assert.deepEqual(seen, {
      label: 'Karmicky sucet: 9(36)',
      expanded: 'true',
      description: steps,
      panelName: 'Karmicky sucet: 9(36)',
      said: ['Karmicky sucet: 9(36)', ...steps].join('. '),
    });
    assert.deepEqual(await axeViolations(s), [], 'the panel open');
  } finally {
    await s.done();
  }
});

// Every reading's steps in the command line's order.
/** @param {import('./working_panel.mjs').Readings} readings */
const allSteps = (readings) => [
  ...Object.values(readings.slots).filter((slot) => slot.steps.length > 0).map((slot) => slot.steps),
  ...[readings.gridSteps, readings.levelsSteps, readings.pyramidSteps].flatMap((steps) => steps.flat().filter((cell) => cell.length > 0)),
];

/** @type {(s: import('./browser.mjs').Session) => Promise<import('./working_panel.mjs').ShownPanel[]>} */
const listedWorking = (s) => s.evaluate(() => [...document.querySelectorAll('#readings .readingsWorking > li')].map((item) => ({
  name: item.querySelector('p')?.textContent ?? '',
  steps: [...item.querySelectorAll('li')].map((li) => li.textContent ?? ''),
})));

test('the text view lists every reading with its steps; the next chart brings its own', async () => {
  const s = await session('file');
  try {
    await chartWithTargets(s);
    const listed = await listedWorking(s);
    assert.deepEqual(listed.map((item) => item.steps), allSteps(cliReadings));
    assert.ok(listed.some((item) => item.name === 'Karmicky sucet: 9(36)'));
    await s.click('#showText');
    const box = await boxOf(s, '#readings .readingsWorking');
    assert.ok(box.width > 100 && box.height > 100, 'in sight');

    // With a reading open, the next date: the panel goes with the chart,
    // and the targets and the list are the new chart's.
    await s.click(target('karmicSum'));
    await s.click('#Novy');
    await chartOf(s, '5', '3', '1980');
    await s.waitFor(() => /5\.3\.1980/.test(document.getElementById('chartTitle').textContent ?? ''));
    assert.equal(await panel(s), null, 'the last chart\'s panel is gone');
    const next = readingsOf('5', '3', '1980');
    await s.waitFor((/** @type {string} */ text) => document.querySelector('#readingTargets [data-reading="karmicSum"]')?.getAttribute('aria-label') === text,
      `Karmicky sucet: ${next.slots.karmicSum.text}`);
    await s.click(target('karmicSum'));
    assert.deepEqual((await panel(s))?.steps, next.slots.karmicSum.steps);
    assert.deepEqual((await listedWorking(s)).map((item) => item.steps), allSteps(next));
  } finally {
    await s.done();
  }
});
