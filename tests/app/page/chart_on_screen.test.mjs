// The chart on screen is the command line's picture of the same date and
// moment: root-mean-square error at most 0.12 after a 1-pixel blur.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { Ways, blurredRmse, chartOf, runRender, session, tempDir } from './browser.mjs';

for (const way of Ways) {
  test(`opened from ${way}: 29.12.1975 as numchart-render draws it`, async () => {
    const work = tempDir('chart');
    const s = await session(way);
    try {
      await chartOf(s.page, '29', '12', '1975');
      const shown = path.join(work, 'page.png');
      const image = s.page.locator('#Image');
      const box = await image.boundingBox();
      assert.deepEqual([box.width, box.height], [640, 480]);
      await image.screenshot({ path: shown });
      const reference = path.join(work, 'render.png');
      runRender(['29', '12', '1975'], reference);
      const rmse = blurredRmse(shown, reference, work);
      assert.ok(rmse <= 0.12, `RMSE ${rmse}`);
    } finally {
      await s.done();
      fs.rmSync(work, { recursive: true, force: true });
    }
  });
}
