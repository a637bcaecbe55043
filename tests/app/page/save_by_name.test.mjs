// "Uloz" with a save-file picker writes the format that the typed name's
// extension names, as the window does: JPEG, PNG or SVG; for a name the page
// cannot write (.pdf) it writes nothing, says which formats it writes and
// that "Tlac" makes a PDF, and takes away the empty file the picker made.
// The picker is one of the page's own making, answering with the name a user
// types, so that each engine takes the same steps.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { answerBox, chartOf, magick, openBox, rowShown, session, tempDir } from './browser.mjs';

// A picker that answers with window.typedName; the file it hands over holds
// window.fileBytes bytes already (0: the picker made it), and keeps what is
// written (window.written) and whether it was removed (window.removed).
function namingPicker() {
  window.showSaveFilePicker = async () => {
    const name = window.typedName ?? '';
    // The part of a file handle and its stream that the page uses.
    const handle = {
      name,
      async getFile() { return new File([new Uint8Array(window.fileBytes ?? 0)], name); },
      async remove() { window.removed = true; },
      async createWritable() {
        /** @type {Blob[]} */
        const parts = [];
        return {
          async write(/** @type {Blob} */ data) { parts.push(data); },
          async abort() {},
          async close() {
            window.written = { type: parts[0].type, bytes: [...new Uint8Array(await new Blob(parts).arrayBuffer())] };
          },
        };
      },
    };
    return /** @type {FileSystemFileHandle} */ (/** @type {unknown} */ (handle));
  };
}

const notWritten = (/** @type {string} */ name) => `Súbor „${name}“ stránka neuloží. ` +
  'Ukladá: Obrázok JPEG (.jpg, .jpeg), Obrázok PNG (.png), Obrázok SVG (.svg). PDF urobí tlačidlo „Tlac“.';

test('the typed name picks the format: .png a PNG, .svg the SVG, .jpg a JPEG; .pdf is said, never written', async () => {
  const work = tempDir('save-name');
  const s = await session('file', { init: namingPicker });
  try {
    await chartOf(s, '29', '12', '1975');
    // The typed name, the type of the data written (null: nothing written, the box)
    /** @type {[string, 'image/png' | 'image/jpeg' | 'image/svg+xml' | null][]} */
    const cases = [
      ['klient.png', 'image/png'],
      ['KLIENT.PNG', 'image/png'],
      ['klient.jpg', 'image/jpeg'],
      ['klient.jpeg', 'image/jpeg'],
      ['klient', 'image/jpeg'],
      ['klient.svg', 'image/svg+xml'],
      ['klient.pdf', null],
      ['klient.gif', null],
      ['klient.png.pdf', null],
    ];
    // What the bytes themselves are, whatever they are called.
    const identified = { 'image/png': /^PNG 640x480$/, 'image/jpeg': /^JPEG 640x480$/ };
    for (const [name, type] of cases) {
      await s.evaluate((/** @type {string} */ n) => { window.typedName = n; window.written = undefined; window.removed = false; }, name);
      await s.click('#Uloz');
      await s.waitFor(() => window.written !== undefined || document.getElementById('box').open);
      if (type) {
        const written = await s.evaluate(() => window.written);
        assert.equal(written.type, type, name);
        const bytes = Buffer.from(written.bytes);
        if (type === 'image/svg+xml') {
          assert.match(bytes.toString('utf8'), /<svg[\s>][\s\S]*29\.12\.1975/, `${name}: the chart's SVG`);
        } else {
          // identify reads the format from the bytes: PNG:file would force it.
          const file = path.join(work, 'written');
          fs.writeFileSync(file, bytes);
          assert.match(magick('identify', ['-format', '%m %wx%h', file]), identified[type], name);
        }
        assert.equal(await openBox(s), null, `${name}: no box`);
      } else {
        assert.deepEqual(await openBox(s), { caption: 'numchart', text: notWritten(name), button: 'OK', modal: true });
        await answerBox(s);
        assert.equal(await s.evaluate(() => window.written === undefined), true, `${name}: nothing written`);
        assert.equal(await s.evaluate(() => window.removed), true, `${name}: the empty file the picker made goes`);
      }
      await s.waitFor(() => !('saving' in document.documentElement.dataset));
      assert.equal(await rowShown(s), 'chart');
    }

    // A file that was there before the picker is no file the picker made: it stays.
    await s.evaluate(() => { window.typedName = 'report.pdf'; window.fileBytes = 5; window.removed = false; });
    await s.click('#Uloz');
    await answerBox(s);
    assert.equal(await s.evaluate(() => window.removed), false, 'the file that was there stays');
  } finally {
    await s.done();
    fs.rmSync(work, { recursive: true, force: true });
  }
});
