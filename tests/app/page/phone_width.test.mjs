// On a phone 360 pixels wide the whole chart shows without sideways
// scrolling, the date row stays usable, and the chart is drawn as vectors,
// sharp at any zoom.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxOf, focusedId, rowShown, session, unable } from './browser.mjs';

const Phone = { width: 360, height: 740, scale: 3, touch: true };

test('360 pixels wide: the chart fits, the row works by touch, the chart stays vectors', { skip: unable('phoneWidth') ?? false }, async () => {
  const s = await session('file', Phone);
  try {
    const fits = () => s.evaluate(() => {
      const chart = document.getElementById('Image').getBoundingClientRect();
      return {
        scrollWidth: document.documentElement.scrollWidth,
        left: chart.left,
        right: chart.right,
        ratio: chart.width / chart.height,
      };
    });
    const before = await fits();
    assert.ok(before.scrollWidth <= 360, `page ${before.scrollWidth} wide`);
    assert.ok(before.left >= 0 && before.right <= 360, `chart from ${before.left} to ${before.right}`);
    assert.ok(Math.abs(before.ratio - 4 / 3) < 0.01);

    // Every control of the row is on screen (large enough to touch: touch_size).
    for (const id of ['Input1', 'Input2', 'Input3', 'Spust']) {
      const box = await boxOf(s, `#${id}`);
      assert.ok(box.x >= 0 && box.x + box.width <= 360, `${id} on screen`);
    }
    await s.click('#Input1');
    assert.equal(await focusedId(s), 'Input1');
    assert.equal(await s.evaluate(() => document.getElementById('Input1').getAttribute('inputmode')), 'numeric');
    await s.click('#Spust');
    assert.equal(await rowShown(s), 'chart');
    const after = await fits();
    assert.ok(after.scrollWidth <= 360 && after.right <= 360);
    for (const id of ['Tlac', 'Novy', 'Uloz', 'share']) {
      const box = await boxOf(s, `#${id}`);
      assert.ok(box.x >= 0 && box.x + box.width <= 360, `${id} on screen`);
    }
    // Vectors: the chart is an SVG of texts and shapes, no picture inside.
    const kinds = await s.evaluate(() => ({
      texts: document.querySelectorAll('#Image svg text').length,
      pictures: document.querySelectorAll('#Image img, #Image canvas, #Image svg image').length,
    }));
    assert.ok(kinds.texts > 20);
    assert.equal(kinds.pictures, 0);
  } finally {
    await s.done();
  }
});
