// The chart on screen is the command line's picture of the same date and
// moment, and clearly not the picture of another date: root-mean-square
// error after a 1-pixel blur, where the command line's pictures of
// 29.12.1975 and 30.12.1975 differ (the chart's values; its labels and
// lines are alike for every date), below the threshold against 29.12.1975
// and above it against 30.12.1975.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { Ways, boxOf, chartOf, engine, maskedRmse, runRender, session, tempDir, whereDatesDiffer } from './browser.mjs';

// Between the two scores measured in each engine (same date, other date):
// chromium 0.062 and 0.226, firefox 0.062 and 0.227, webkit 0.110 and 0.218
// (WebKit draws the chart's narrowed bold texts lighter). Over the whole
// picture WebKit's scores were 0.062 and 0.074, too close for a threshold.
const Threshold = 0.16;

for (const way of Ways) {
  test(`opened from ${way}: 29.12.1975 as numchart-render draws it, not 30.12.1975`, async () => {
    const work = tempDir('chart');
    const s = await session(way);
    try {
      await chartOf(s, '29', '12', '1975');
      await s.waitFor(() => /29\.12\.1975/.test(document.getElementById('chartTitle').textContent));
      const shown = path.join(work, 'page.png');
      const box = await boxOf(s, '#Image');
      assert.deepEqual([box.width, box.height], [640, 480]);
      await s.screenshot(shown, '#Image');
      const same = path.join(work, 'render.png');
      runRender(['29', '12', '1975'], same);
      const other = path.join(work, 'other.png');
      runRender(['30', '12', '1975'], other);
      const mask = whereDatesDiffer(same, other, work);
      const rmse = maskedRmse(shown, same, mask, work);
      const control = maskedRmse(shown, other, mask, work);
      console.log(`${engine} ${way}: RMSE ${rmse} against the same date, ${control} against another`);
      assert.ok(rmse <= Threshold, `RMSE ${rmse} against the same date`);
      assert.ok(control > Threshold, `RMSE ${control} against another date`);
    } finally {
      await s.done();
      fs.rmSync(work, { recursive: true, force: true });
    }
  });
}
