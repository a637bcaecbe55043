// render() makes only the parts asked for, each the same as in a whole
// result; an SVG without its face is the whole SVG less the face and its
// licence; background() is the empty chart that every chart is drawn on.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { loadNumchart } from './support.mjs';

const NOW = '2024-06-01 12:00:00';
const DATE = { day: '29', month: '12', year: '1975', now: NOW, locale: 'en-US' };
/** @type {Array<'svg' | 'sheet' | 'draws' | 'readings'>} */
const PARTS = ['svg', 'sheet', 'draws', 'readings'];

const nc = await loadNumchart();
const whole = nc.render(DATE);
const rejected = nc.render({ ...DATE, month: '13' });

// The face and its licence: the comment and the style after the title.
const withoutFace = (svg) => svg.replace(/(<title>numchart<\/title>\n)<!--[^]*?-->\n<style>[^<]*<\/style>\n/, '$1');

test('each set of parts gives those parts of the whole result and no other', () => {
  /** @type {Array<typeof PARTS>} */
  const sets = [[], ['svg'], ['readings'], ['svg', 'readings'], ['sheet', 'draws'], PARTS];
  /** @type {Array<[import('../../../src/app/web/numchart.mjs').RenderResult, typeof DATE]>} */
  const bases = [[whole, DATE], [rejected, { ...DATE, month: '13' }]];
  for (const [base, date] of bases) {
    for (const parts of sets) {
      const r = nc.render({ ...date, parts });
      assert.deepEqual(Object.keys(r), [...PARTS.filter((p) => parts.includes(p)), 'messages', 'refused', 'status'], `${parts}`);
      for (const key of Object.keys(r)) assert.deepEqual(r[key], base[key], `${key} of [${parts}] for ${date.month}`);
    }
  }
});

test('fontFace: false leaves out the face and its licence, and nothing else', () => {
  const r = nc.render({ ...DATE, parts: ['svg'], fontFace: false });
  assert.notEqual(withoutFace(whole.svg), whole.svg, 'the whole SVG carries its face');
  assert.equal(r.svg, withoutFace(whole.svg));
  assert.doesNotMatch(r.svg, /@font-face|<!--/);
  assert.equal(nc.render({ ...DATE, fontFace: true }).svg, whole.svg);
});

test('background() is the empty chart: a chart is it with the drawn texts added', () => {
  const background = nc.background();
  assert.equal(nc.background({ fontFace: false }), withoutFace(background));
  const lines = (svg) => svg.split('\n');
  // The chart's lines hold the background's in order; what it adds are the drawn texts...
  const added = [];
  let at = 0;
  for (const line of lines(whole.svg)) {
    if (line === lines(background)[at]) at += 1;
    else added.push(line);
  }
  assert.equal(at, lines(background).length, 'every line of the background is in the chart');
  const drawn = whole.draws.split('\n').filter(Boolean).map((line) => line.split('\t')[3]).filter((t) => t.trim());
  const addedTexts = added.filter((line) => line.includes('<text')).length;
  assert.equal(addedTexts, drawn.length);
  // ... on their white cells, in groups of their own.
  const runElement = /^<\/?g[ >]|^<text |^<rect /;
  assert.deepEqual(added.filter((line) => !runElement.test(line)), []);
  // The next chart is whole again.
  assert.deepEqual(nc.render(DATE), whole);
});
