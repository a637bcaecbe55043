// The working behind the chart's numbers: a click on a reading (or beside a
// small one) opens a panel with its steps, beside the chart on a wide screen
// and below it on a narrower one; the keyboard alone reaches every reading,
// moves the panel along and closes it with Escape; a screen reader finds the
// steps; on a phone a tap opens them. The steps shown are the command line's
// for the same date.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { Now, axeViolations, boxOf, chartOf, focusedId, renderBin, session, unable } from './browser.mjs';

// What numchart-render says of a date at the tests' moment, steps included.
const readingsOf = (...date) => JSON.parse(execFileSync(renderBin, [...date, '--readings', '-', '-o', '/dev/null', '--now', Now],
  { env: { ...process.env, LC_ALL: 'sk_SK.UTF-8', LANG: 'sk_SK.UTF-8' }, encoding: 'utf8' }));
const cliReadings = readingsOf('29', '12', '1975');

// Readings of each kind: the target, the panel's heading, the steps.
const Readings = [
  ['karmicSum', 'Karmicky sucet: 9(36)', cliReadings.slots.karmicSum.steps],
  ['grid-1-3', 'Mriezka, cislica 9: 999', cliReadings.gridSteps[1][3]],
  ['grid-4-0', 'Mriezka, celkovy sucet: 45', cliReadings.gridSteps[4][0]],
  ['levels-2-1', 'Uroven duchovna, den: 2,9,', cliReadings.levelsSteps[2][1]],
  ['pyramid-3-1', 'Pyramida, zaklad zo dna: 2(29)', cliReadings.pyramidSteps[3][1]],
];

const target = (id) => `#readingTargets [data-reading="${id}"]`;

// The panel as a reader sees it: hidden, or its heading and steps.
const panel = (s) => s.evaluate(() => {
  const element = document.getElementById('working');
  if (element.hidden || element.getBoundingClientRect().height === 0) return null;
  return {
    name: document.getElementById('workingName').textContent,
    steps: [...document.querySelectorAll('#workingSteps li')].map((li) => li.textContent),
  };
});

const readingFocused = (s) => s.evaluate(() => document.activeElement?.dataset?.reading ?? document.activeElement?.id ?? '');

async function chartWithTargets(s) {
  await chartOf(s, '29', '12', '1975');
  await s.waitForSelector(target('karmicSum'));
}

test('the command line gives the steps the tests compare with', () => {
  assert.deepEqual(cliReadings.slots.karmicSum.steps, ['2+9+1+2+1+9+7+5 = 36', '3+6 = 9 -> 9(36)']);
  for (const [, , steps] of Readings) assert.ok(steps.length > 0);
});

test('a click on a reading shows its steps beside the chart, or below it on a narrower screen', async () => {
  for (const [width, where] of [[1200, 'beside'], [800, 'below']]) {
    const s = await session('file', { width, height: 900 });
    try {
      await chartWithTargets(s);
      assert.equal(await panel(s), null, 'no panel before a click');
      for (const [id, name, steps] of Readings) {
        await s.click(target(id));
        assert.deepEqual(await panel(s), { name, steps }, `${id} at ${width}`);
        assert.equal(await s.evaluate((sel) => document.querySelector(sel).getAttribute('aria-expanded'), target(id)), 'true');
      }
      const chart = await boxOf(s, '#Image');
      const shown = await boxOf(s, '#working');
      if (where === 'beside') assert.ok(shown.x >= chart.x + chart.width && shown.y < chart.y + chart.height, `beside: ${JSON.stringify({ chart, shown })}`);
      else assert.ok(shown.y >= chart.y + chart.height, `below: ${JSON.stringify({ chart, shown })}`);

      // Beside a small reading (the pyramid's apex, a single digit): the
      // nearest reading within reach.
      const apex = await boxOf(s, target('pyramid-0-0'));
      await s.clickAt(apex.x + apex.width + 4, apex.y + apex.height / 2);
      assert.deepEqual(await panel(s), { name: 'Pyramida, vonkajsi vrchol: 7', steps: cliReadings.pyramidSteps[0][0] });

      // Its own target again, or "Zavriet", closes it.
      await s.click(target('pyramid-0-0'));
      assert.equal(await panel(s), null, 'closed by its reading');
      await s.click(target('karmicSum'));
      await s.click('#workingClose');
      assert.equal(await panel(s), null, 'closed by its button');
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
    assert.equal((await panel(s)).name, `${'Vonkajsi tarot'}: ${cliReadings.slots.outerTarot.text}`);
    // Escape closes it, and the reading it showed has the focus.
    await s.press('Escape');
    assert.equal(await panel(s), null);
    assert.equal(await readingFocused(s), 'outerTarot');
    // The last and the first reading, and Escape from the reading itself.
    await s.press('End');
    assert.equal(await readingFocused(s), 'pyramid-3-2');
    await s.press('Enter');
    assert.equal((await panel(s)).name, `Pyramida, zaklad z roka: ${cliReadings.pyramid[3][2]}`);
    await s.press('Escape');
    assert.equal(await panel(s), null);
    assert.equal(await readingFocused(s), 'pyramid-3-2');
    await s.press('Home');
    assert.equal(await readingFocused(s), 'date');
  } finally {
    await s.done();
  }
});

// The accessibility tree as Chromium gives it to a screen reader: the
// readings' buttons by name, the open one expanded and described by its
// steps, the panel a region named by the reading with the steps as a list,
// and the steps said in the live region.
async function accessibilityTree(s) {
  const cdp = await s.devtools();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const value = (node, key) => node[key]?.value ?? '';
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value?.value;
  const texts = (node) => {
    if (!node) return [];
    if (value(node, 'role') === 'StaticText') return [value(node, 'name')];
    return (node.childIds ?? []).flatMap((id) => texts(byId.get(id)));
  };
  return {
    find: (role, name) => nodes.find((node) => value(node, 'role') === role && value(node, 'name') === name && !node.ignored),
    texts,
    items: (node) => (node?.childIds ?? []).map((id) => byId.get(id)),
    value,
    property,
    all: nodes,
  };
}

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

test('the accessibility tree holds the readings, the open one\'s steps and what was said', { skip: unable('accessibilityTree') ?? false }, async () => {
  const s = await session('file');
  try {
    await chartWithTargets(s);
    await s.focus(target('karmicSum'));
    await s.press('Enter');
    const tree = await accessibilityTree(s);
    const steps = cliReadings.slots.karmicSum.steps;
    const button = tree.find('button', 'Karmicky sucet: 9(36)');
    assert.ok(button, 'the reading is a button named by its label and text');
    assert.equal(tree.property(button, 'expanded'), true);
    assert.equal(tree.value(button, 'description'), steps.join(' '));
    assert.ok(tree.find('button', 'Karma: 63'), 'the other readings too');
    const region = tree.find('region', 'Karmicky sucet: 9(36)');
    assert.ok(region, 'the panel is a region named by its reading');
    const list = tree.all.find((node) => tree.value(node, 'role') === 'list' && tree.texts(node).join('|') === steps.join('|'));
    assert.ok(list, `the steps as a list: ${steps.join(' | ')}`);
    assert.deepEqual(tree.items(list).map((item) => tree.texts(item).join('')), steps);
    const said = tree.all.find((node) => tree.property(node, 'live') === 'polite' && tree.texts(node).length > 0);
    assert.equal(tree.texts(said).join(''), ['Karmicky sucet: 9(36)', ...steps].join('. '));
  } finally {
    await s.done();
  }
});

test('360 pixels wide: a tap on a reading, or beside it, shows its steps below the chart', { skip: unable('phoneWidth') ?? unable('touch') ?? false }, async () => {
  const s = await session('file', { width: 360, height: 740, scale: 3, touch: true });
  try {
    await chartWithTargets(s);
    const cdp = await s.devtools();
    const tap = async (x, y) => {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    // On a reading, and beside one far smaller than a finger (the
    // pyramid's apex, a few pixels across here).
    const karmicSum = await boxOf(s, target('karmicSum'));
    const apex = await boxOf(s, target('pyramid-0-0'));
    const taps = [
      [karmicSum.x + karmicSum.width / 2, karmicSum.y + karmicSum.height / 2, 'Karmicky sucet: 9(36)', cliReadings.slots.karmicSum.steps],
      [apex.x + apex.width + 8, apex.y + apex.height / 2, 'Pyramida, vonkajsi vrchol: 7', cliReadings.pyramidSteps[0][0]],
    ];
    let before = '';
    for (const [x, y, name, steps] of taps) {
      await tap(x, y);
      await s.waitFor((was) => !document.getElementById('working').hidden &&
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

// Every reading's steps in the command line's order.
const allSteps = (readings) => [
  ...Object.values(readings.slots).filter((slot) => slot.steps.length > 0).map((slot) => slot.steps),
  ...['grid', 'levels', 'pyramid'].flatMap((key) => readings[`${key}Steps`].flat().filter((steps) => steps.length > 0)),
];

const listedWorking = (s) => s.evaluate(() => [...document.querySelectorAll('#readings .readingsWorking > li')].map((item) => ({
  name: item.querySelector('p').textContent,
  steps: [...item.querySelectorAll('li')].map((li) => li.textContent),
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
    await s.waitFor(() => /5\.3\.1980/.test(document.getElementById('chartTitle').textContent));
    assert.equal(await panel(s), null, 'the last chart\'s panel is gone');
    const next = readingsOf('5', '3', '1980');
    await s.waitFor((text) => document.querySelector('#readingTargets [data-reading="karmicSum"]')?.getAttribute('aria-label') === text,
      `Karmicky sucet: ${next.slots.karmicSum.text}`);
    await s.click(target('karmicSum'));
    assert.deepEqual((await panel(s)).steps, next.slots.karmicSum.steps);
    assert.deepEqual((await listedWorking(s)).map((item) => item.steps), allSteps(next));
  } finally {
    await s.done();
  }
});
