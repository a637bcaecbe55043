// "Uloz" saves the chart as the window does: a JPEG of 640 by 480, baseline,
// quality 90, named numchart-DAY-MONTH-YEAR.jpg where the browser has no
// save-file picker; where it has one, the picker offers JPEG first and SVG
// second, and cancelling it saves nothing.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { blurredRmse, chartOf, magick, openBox, rowShown, session, tempDir } from './browser.mjs';

test('without a save-file picker: numchart-29-12-1975.jpg, 640 by 480, baseline, quality 90', async () => {
  const work = tempDir('save');
  const s = await session('file', { init: () => { delete Window.prototype.showSaveFilePicker; delete window.showSaveFilePicker; } });
  try {
    await chartOf(s.page, '29', '12', '1975');
    const [download] = await Promise.all([s.page.waitForEvent('download'), s.page.click('#Uloz')]);
    assert.equal(download.suggestedFilename(), 'numchart-29-12-1975.jpg');
    const saved = path.join(work, 'saved.jpg');
    await download.saveAs(saved);
    const info = magick('identify', ['-verbose', saved]);
    assert.match(info, /^\s*Geometry: 640x480\+0\+0$/m);
    assert.match(info, /^\s*Interlace: None$/m);
    assert.match(info, /^\s*Quality: 90$/m);
    assert.match(info, /^\s*Type: (TrueColor|Grayscale)/m);
    // What was saved is the chart on screen, fonts and all.
    const screen = path.join(work, 'screen.png');
    await s.page.locator('#Image').screenshot({ path: screen });
    const rmse = blurredRmse(saved, screen, work);
    assert.ok(rmse <= 0.05, `RMSE ${rmse}`);
    assert.equal(await rowShown(s.page), 'chart');
  } finally {
    await s.done();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

// A picker that answers with the name in window.pickedName (or cancels when
// it is empty) and keeps what is written to it.
function fakePicker() {
  window.pickerCalls = [];
  window.showSaveFilePicker = async (options) => {
    window.pickerCalls.push(JSON.parse(JSON.stringify(options)));
    if (!window.pickedName) throw new DOMException('cancelled', 'AbortError');
    return {
      name: window.pickedName,
      async createWritable() {
        const parts = [];
        return {
          async write(data) { parts.push(data); },
          async close() {
            const bytes = new Uint8Array(await new Blob(parts).arrayBuffer());
            window.written = { type: parts[0].type, bytes: [...bytes] };
          },
        };
      },
    };
  };
}

test('with a save-file picker: JPEG offered first, SVG when chosen, nothing when cancelled', async () => {
  const work = tempDir('picker');
  const s = await session('file', { init: fakePicker });
  try {
    await chartOf(s.page, '5', '3', '1980');
    const written = () => s.page.waitForFunction(() => window.written).then(() => s.page.evaluate(() => {
      const w = window.written;
      window.written = undefined;
      return w;
    }));

    await s.page.evaluate(() => { window.pickedName = 'chart.jpg'; });
    await s.page.click('#Uloz');
    const jpeg = await written();
    assert.equal(jpeg.type, 'image/jpeg');
    fs.writeFileSync(path.join(work, 'chart.jpg'), Buffer.from(jpeg.bytes));
    assert.match(magick('identify', [path.join(work, 'chart.jpg')]), /JPEG 640x480/);
    const [options] = await s.page.evaluate(() => window.pickerCalls);
    assert.equal(options.suggestedName, 'numchart-5-3-1980.jpg');
    assert.deepEqual(options.types.map((t) => Object.keys(t.accept)[0]), ['image/jpeg', 'image/svg+xml']);
    assert.deepEqual(options.types.map((t) => t.description), ['Obrázok JPEG', 'Obrázok SVG']);

    await s.page.evaluate(() => { window.pickedName = 'chart.svg'; });
    await s.page.click('#Uloz');
    const svg = await written();
    assert.equal(svg.type, 'image/svg+xml');
    const svgText = Buffer.from(svg.bytes).toString('utf8');
    assert.match(svgText, /<svg[\s>]/);
    assert.match(svgText, /5\.3\.1980/);

    await s.page.evaluate(() => { window.pickedName = ''; });
    await s.page.click('#Uloz');
    await s.page.waitForFunction(() => window.pickerCalls.length === 3);
    await s.page.waitForTimeout(200);
    assert.equal(await s.page.evaluate(() => window.written), undefined);
    assert.equal(await openBox(s.page), null, 'a cancelled picker shows no box');
  } finally {
    await s.done();
    fs.rmSync(work, { recursive: true, force: true });
  }
});
