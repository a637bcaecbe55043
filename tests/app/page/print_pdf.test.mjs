// The print style puts the chart alone on one portrait page, from 12.7 mm
// (150 dots at 300 dpi) at the left, top and right down to 12.7 mm above
// the middle, stretched, as vectors and text: the browser's own print to a
// PDF. "Tlac" itself: tlac_prints.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { chartOf, magick, session, tempDir, unable } from './browser.mjs';

const Margin = 12.7;
const Dpi = 300;
const mm = (/** @type {number} */ pixels) => (pixels * 25.4) / Dpi;

// The box of everything not white in a picture: x, y, width, height.
/** @param {string} file @returns {import('./browser.mjs').Box} */
function inkBox(file) {
  const geometry = magick('convert', [file, '-format', '%@', 'info:']);
  const found = /^(\d+)x(\d+)\+(\d+)\+(\d+)$/.exec(geometry.trim());
  assert.ok(found, `convert said: ${geometry}`);
  const [width, height, x, y] = found.slice(1).map(Number);
  return { x, y, width, height };
}

test('the PDF holds one page with the chart in the print rectangle, as text', { skip: unable('pdf') ?? false }, async () => {
  const work = tempDir('print');
  const s = await session('file');
  try {
    await chartOf(s, '29', '12', '1975');
    const screen = path.join(work, 'screen.png');
    await s.screenshot(screen, '#Image');
    const pdf = path.join(work, 'page.pdf');
    await s.pdf(pdf);

    const info = magick('pdfinfo', [pdf]);
    assert.match(info, /^Pages:\s+1$/m);
    const [, widthPt, heightPt] = /^Page size:\s+([\d.]+) x ([\d.]+) pts \(A4\)/m.exec(info) ?? [];
    assert.ok(Number(widthPt) < Number(heightPt), `an A4 portrait page: ${info}`);
    const paperSize = { width: (Number(widthPt) * 25.4) / 72, height: (Number(heightPt) * 25.4) / 72 };
    assert.equal(magick('pdfimages', ['-list', pdf]).trim().split('\n').length, 2, 'no picture: vectors and text');

    // Every drawn text can be found in the PDF's text.
    /** @type {string[]} */
    const drawn = await s.evaluate(() => [...document.querySelectorAll('#Image svg text')].map((t) => t.textContent ?? ''));
    const squeeze = (/** @type {string} */ text) => text.replace(/\s+/g, '');
    const pdfText = squeeze(magick('pdftotext', [pdf, '-']));
    for (const text of drawn.filter((t) => t.trim())) assert.ok(pdfText.includes(squeeze(text)), `"${text}" is in the PDF`);

    // The ink on paper is the ink on screen, stretched into the rectangle.
    magick('pdftoppm', ['-r', String(Dpi), '-gray', '-png', '-singlefile', pdf, path.join(work, 'paper')]);
    const paper = inkBox(path.join(work, 'paper.png'));
    const chart = inkBox(screen);
    const rect = { x: Margin, y: Margin, width: paperSize.width - 2 * Margin, height: paperSize.height / 2 - 2 * Margin };
    const sx = rect.width / 640;
    const sy = rect.height / 480;
    const expected = { x: rect.x + chart.x * sx, y: rect.y + chart.y * sy, width: chart.width * sx, height: chart.height * sy };
    for (const key of /** @type {const} */ (['x', 'y', 'width', 'height'])) {
      assert.ok(Math.abs(mm(paper[key]) - expected[key]) <= 1, `${key}: ${mm(paper[key]).toFixed(2)} mm on paper, ${expected[key].toFixed(2)} mm expected`);
    }
  } finally {
    await s.done();
    fs.rmSync(work, { recursive: true, force: true });
  }
});
