// The working panel as a screen reader's accessibility tree holds it: the
// readings as buttons, the open one described by its steps, the panel a
// region with the steps as a list, and what the live region said.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { session, unable } from './browser.mjs';
import { chartWithTargets, cliReadings, target } from './working_panel.mjs';


// The accessibility tree as Chromium gives it to a screen reader: the
// readings' buttons by name, the open one expanded and described by its
// steps, the panel a region named by the reading with the steps as a list,
// and the steps said in the live region.
/** @typedef {import('devtools-protocol').Protocol.Accessibility.AXNode} AXNode */
/** @param {import('./browser.mjs').Session} s */
async function accessibilityTree(s) {
  const cdp = await s.devtools();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  /** @param {AXNode} node @param {'role' | 'name' | 'description'} key @returns {string} */
  const value = (node, key) => node[key]?.value ?? '';
  /** @param {AXNode} node @param {string} name */
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value?.value;
  /** @param {AXNode | undefined} node @returns {string[]} */
  const texts = (node) => {
    if (!node) return [];
    if (value(node, 'role') === 'StaticText') return [value(node, 'name')];
    return (node.childIds ?? []).flatMap((id) => texts(byId.get(id)));
  };
  return {
    find: (/** @type {string} */ role, /** @type {string} */ name) =>
      nodes.find((node) => value(node, 'role') === role && value(node, 'name') === name && !node.ignored),
    texts,
    items: (/** @type {AXNode | undefined} */ node) => (node?.childIds ?? []).map((id) => byId.get(id)),
    value,
    property,
    all: nodes,
  };
}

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
