// "Uloz" saves the chart as the window does: a JPEG of 640 by 480, baseline,
// quality 90, named numchart-DAY-MONTH-YEAR.jpg where the browser has no
// save-file picker; where it has one, the picker offers JPEG first and SVG
// second, cancelling it saves nothing, a picker the browser will not open
// gives the download instead, and any other failure of it the box.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  answerBox, chartOf, engine, magick, maskedRmse, openBox, rowShown, runRender, session, tempDir, whereDatesDiffer,
} from './browser.mjs';

// The saved picture's scores, inside where the command line's pictures of
// 29.12.1975 and 30.12.1975 differ, against the screen and against the
// picture of 30.12.1975, measured in each engine: chromium 0.0044 and 0.226,
// firefox 0.0038 and 0.227, webkit 0.0045 and 0.218. Over the whole picture
// they were 0.003 to 0.006 and 0.061 to 0.074, where the control is mostly
// how an engine draws the labels: WebKit's saved picture scored 0.062
// against the command line's of the same date, above the old 0.045.
const Threshold = 0.05;

// The page's download, caught as the link is clicked: its name and bytes.
// MiniBrowser saves downloads by itself, with no driver command to find
// them, so every engine is checked at the link.
function catchDownload() {
  delete Window.prototype.showSaveFilePicker;
  delete window.showSaveFilePicker;
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function clickLink() {
    if (this.download) {
      const name = this.download;
      window.downloadsAsked = [...(window.downloadsAsked ?? []), name];
      fetch(this.href).then((r) => r.arrayBuffer()).then((bytes) => {
        window.downloaded = { name, bytes: [...new Uint8Array(bytes)] };
      });
      return;
    }
    click.call(this);
  };
}

test('without a save-file picker: numchart-29-12-1975.jpg, 640 by 480, baseline, quality 90', async () => {
  const work = tempDir('save');
  const s = await session('file', { init: catchDownload });
  try {
    await chartOf(s, '29', '12', '1975');
    await s.click('#Uloz');
    await s.waitFor(() => window.downloaded);
    const download = await s.evaluate(() => window.downloaded);
    assert.equal(download.name, 'numchart-29-12-1975.jpg');
    const saved = path.join(work, 'saved.jpg');
    fs.writeFileSync(saved, Buffer.from(download.bytes));
    const info = magick('identify', ['-verbose', saved]);
    assert.match(info, /^\s*Geometry: 640x480\+0\+0$/m);
    assert.match(info, /^\s*Interlace: None$/m);
    assert.match(info, /^\s*Quality: 90$/m);
    assert.match(info, /^\s*Type: (TrueColor|Grayscale)/m);
    // What was saved is the chart on screen, fonts and all, and clearly not
    // the command line's picture of another date.
    const screen = path.join(work, 'screen.png');
    await s.screenshot(screen, '#Image');
    const same = path.join(work, 'same.png');
    runRender(['29', '12', '1975'], same);
    const other = path.join(work, 'other.png');
    runRender(['30', '12', '1975'], other);
    const mask = whereDatesDiffer(same, other, work);
    const rmse = maskedRmse(saved, screen, mask, work);
    const control = maskedRmse(saved, other, mask, work);
    console.log(`${engine}: RMSE ${rmse} against the screen, ${control} against another date`);
    assert.ok(rmse <= Threshold, `RMSE ${rmse} against the screen`);
    assert.ok(control > Threshold, `RMSE ${control} against another date`);
    assert.equal(await rowShown(s), 'chart');
  } finally {
    await s.done();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

// A picker that answers with the name in window.pickedName (or cancels when
// it is empty) and keeps what is written to it; writing to 'full.jpg' fails
// as on a full disk, and an aborted stream says so (window.aborted).
function fakePicker() {
  /** @type {PickerOptions[]} */
  const calls = [];
  window.pickerCalls = calls;
  window.showSaveFilePicker = async (options) => {
    calls.push(JSON.parse(JSON.stringify(options)));
    if (!window.pickedName) throw new DOMException('cancelled', 'AbortError');
    // The part of a file handle and its stream that the page uses.
    const handle = {
      name: window.pickedName,
      async createWritable() {
        /** @type {Blob[]} */
        const parts = [];
        return {
          async write(/** @type {Blob} */ data) {
            if (window.pickedName === 'full.jpg') throw new DOMException('planted', 'QuotaExceededError');
            parts.push(data);
          },
          async abort() { window.aborted = (window.aborted ?? 0) + 1; },
          async close() {
            const bytes = new Uint8Array(await new Blob(parts).arrayBuffer());
            window.written = { type: parts[0].type, bytes: [...bytes] };
          },
        };
      },
    };
    return /** @type {FileSystemFileHandle} */ (/** @type {unknown} */ (handle));
  };
}

test('with a save-file picker: JPEG offered first, SVG when chosen, nothing when cancelled, a box when it fails', async () => {
  const work = tempDir('picker');
  const s = await session('file', { init: fakePicker });
  try {
    await chartOf(s, '5', '3', '1980');
    const written = () => s.waitFor(() => window.written).then(() => s.evaluate(() => {
      const w = window.written;
      window.written = undefined;
      return w;
    }));

    await s.evaluate(() => { window.pickedName = 'chart.jpg'; });
    await s.click('#Uloz');
    const jpeg = await written();
    assert.equal(jpeg.type, 'image/jpeg');
    fs.writeFileSync(path.join(work, 'chart.jpg'), Buffer.from(jpeg.bytes));
    assert.match(magick('identify', [path.join(work, 'chart.jpg')]), /JPEG 640x480/);
    /** @type {PickerOptions[]} */
    const [options] = await s.evaluate(() => window.pickerCalls);
    assert.equal(options.suggestedName, 'numchart-5-3-1980.jpg');
    assert.deepEqual((options.types ?? []).map((t) => Object.keys(t.accept)[0]), ['image/jpeg', 'image/png', 'image/svg+xml']);
    assert.deepEqual((options.types ?? []).map((t) => t.description), ['Obrázok JPEG', 'Obrázok PNG', 'Obrázok SVG']);

    await s.evaluate(() => { window.pickedName = 'chart.svg'; });
    await s.click('#Uloz');
    const svg = await written();
    assert.equal(svg.type, 'image/svg+xml');
    const svgText = Buffer.from(svg.bytes).toString('utf8');
    assert.match(svgText, /<svg[\s>]/);
    assert.match(svgText, /5\.3\.1980/);

    await s.evaluate(() => { window.pickedName = ''; });
    await s.click('#Uloz');
    // The page says when a save is over (data-saving goes); nothing was written.
    await s.waitFor(() => window.pickerCalls?.length === 3 && !('saving' in document.documentElement.dataset));
    assert.equal(await s.evaluate(() => window.written === undefined), true, 'nothing written');
    assert.equal(await openBox(s), null, 'a cancelled picker shows no box');

    // A write that fails: its stream aborted, and the box.
    await s.evaluate(() => { window.pickedName = 'full.jpg'; });
    await s.click('#Uloz');
    await s.waitForSelector('#box[open]');
    assert.deepEqual(await openBox(s), {
      caption: 'numchart',
      text: "Obrázok sa nepodarilo uložiť do súboru 'full.jpg'.\nPríčina: chyba vstupu/výstupu.",
      button: 'OK',
      modal: true,
    });
    assert.equal(await s.evaluate(() => window.aborted), 1);
    assert.equal(await s.evaluate(() => window.written === undefined), true, 'nothing written');
    await answerBox(s);
    assert.equal(await rowShown(s), 'chart');
  } finally {
    await s.done();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

// A picker that fails as window.pickerError names: a DOMException of that
// name, or a TypeError.
function failingPicker() {
  window.pickerTries = 0;
  window.showSaveFilePicker = async () => {
    window.pickerTries = (window.pickerTries ?? 0) + 1;
    throw window.pickerError === 'TypeError' ? new TypeError('planted') : new DOMException('planted', window.pickerError);
  };
}

test('a picker that fails: cancelled saves nothing, one that cannot open gives the download, any other failure the box', async () => {
  const s = await session('file', { init: [catchDownload, failingPicker] });
  try {
    await chartOf(s, '29', '12', '1975');
    const failedBox = {
      caption: 'numchart',
      text: "Obrázok sa nepodarilo uložiť do súboru 'numchart-29-12-1975.jpg'.\nPríčina: chyba vstupu/výstupu.",
      button: 'OK',
      modal: true,
    };
    const cases = [
      // the picker's error, the downloads asked for, the box
      ['AbortError', [], null],
      ['SecurityError', ['numchart-29-12-1975.jpg'], null],
      ['NotAllowedError', [], failedBox],
      ['TypeError', [], failedBox],
    ];
    for (const [error, downloads, box] of cases) {
      await s.evaluate((e) => { window.pickerError = e; window.pickerTries = 0; window.downloadsAsked = []; }, error);
      await s.click('#Uloz');
      // The save is over (data-saving goes) or stands at its box.
      await s.waitFor(() => window.pickerTries === 1 &&
        (!('saving' in document.documentElement.dataset) || document.getElementById('box').open));
      assert.deepEqual(await openBox(s), box, `${error}: the box`);
      if (box) await answerBox(s);
      await s.waitFor(() => !('saving' in document.documentElement.dataset));
      assert.deepEqual(await s.evaluate(() => window.downloadsAsked), downloads, `${error}: the downloads`);
      assert.equal(await rowShown(s), 'chart');
    }
  } finally {
    await s.done();
  }
});
