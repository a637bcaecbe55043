// The chart's two outputs: "Tlac" prints it through the browser (the print
// style puts it on one portrait page), "Uloz" saves it as the window does,
// in the format that the typed name's extension names: a JPEG of 640 by 480
// at the window's quality, a PNG of the same, or the SVG.
import { Texts } from './texts.js';
import { showBox } from './message_box.js';
import { lastChart } from './date_row.js';
import { formFacts } from './engine.js';

// The chart's size in pixels, as the SVG itself gives it.
function chartSize(svg) {
  const root = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
  const pixels = (name) => Number(root.getAttribute(name));
  const size = { width: pixels('width'), height: pixels('height') };
  if (!(size.width > 0 && size.height > 0)) throw new Error('svg size');
  return size;
}

export function tlacClick() {
  window.print();
}

function loadPicture(svg) {
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  const picture = document.createElement('img');
  return new Promise((resolve, reject) => {
    picture.onload = () => resolve(picture);
    picture.onerror = () => reject(new Error('svg'));
    picture.src = url;
  }).finally(() => URL.revokeObjectURL(url));
}

// The chart drawn on a white 640 by 480 canvas and encoded as `type`: a
// baseline JPEG or a PNG, never another type in its place.
export async function chartPicture(svg, type) {
  const { width, height } = chartSize(svg);
  const picture = await loadPicture(svg);
  await picture.decode();
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, width, height);
  context.drawImage(picture, 0, 0, width, height);
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob?.type === type ? resolve(blob) : reject(new Error(type))), type, formFacts().jpegQuality / 100);
  });
}

export const chartJpeg = (svg) => chartPicture(svg, 'image/jpeg');

// The formats the page writes, by numchart-render's --format value of each;
// which extensions name them, and their kinds of file, are the engine's
// (the window's table). PDF is the printed page: "Tlac".
const Writers = {
  jpg: { type: 'image/jpeg', write: (chart) => chartJpeg(chart.svg) },
  png: { type: 'image/png', write: (chart) => chartPicture(chart.svg, 'image/png') },
  svg: { type: 'image/svg+xml', write: (chart) => new Blob([chart.svg], { type: 'image/svg+xml' }) },
};

// The engine's formats that the page writes: [{ option, kind, extensions }], JPEG first.
function writtenFormats() {
  const formats = [];
  for (const { extension, kind, option } of formFacts().savedFormats) {
    if (kind !== '') formats.push({ option, kind, extensions: [extension] });
    else formats.at(-1)?.extensions.push(extension);
  }
  return formats.filter(({ option }) => option in Writers);
}

// The picker's file types: one per format the page writes.
const pickerTypes = () => writtenFormats()
  .map(({ option, kind, extensions }) => ({ description: kind, accept: { [Writers[option].type]: extensions } }));

// How the page writes a file of this name: the format its extension names,
// JPEG for a name without one; null for a format the page does not write.
function writerOf(name) {
  const dot = name.lastIndexOf('.');
  const formats = writtenFormats();
  if (dot <= 0) return Writers[formats[0].option];
  const extension = name.slice(dot).toLowerCase();
  const format = formats.find(({ extensions }) => extensions.includes(extension));
  return format ? Writers[format.option] : null;
}

// "Obrázok JPEG (.jpg, .jpeg), Obrázok PNG (.png), ..." for the box.
const writtenList = () => writtenFormats().map(({ kind, extensions }) => `${kind} (${extensions.join(', ')})`).join(', ');

// A picked file that the page will not write is left as the picker left it,
// except an empty one, which the picker itself made.
async function dropIfEmpty(handle) {
  try {
    if (typeof handle.remove === 'function' && (await handle.getFile()).size === 0) await handle.remove();
  } catch {
    // What stays is an empty file: nothing of the user's is lost.
  }
}

// A file offered as a download, where there is no picker to ask.
export function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// While a save runs, the page says so on its root element (data-saving),
// for those who drive it from outside.
export async function ulozClick() {
  const chart = lastChart();
  if (!chart) return;
  document.documentElement.dataset.saving = '';
  try {
    await save(chart);
  } finally {
    delete document.documentElement.dataset.saving;
  }
}

// The chart's file name, without its extension; with a name, the name as
// the chart writes it (ASCII), its words joined by hyphens, before the date.
export function chartName(chart) {
  const stem = formFacts().savedChartStem
    .replace('{day}', chart.day).replace('{month}', chart.month).replace('{year}', chart.year);
  const name = chart.nameOnChart.replace(/ /g, '-');
  return name ? stem.replace('-', `-${name}-`) : stem;
}

// The JPEG as a download, where there is no picker to ask.
async function downloadJpeg(chart, name) {
  try {
    download(await chartJpeg(chart.svg), `${name}.jpg`);
  } catch {
    await showBox(Texts.saveFailed(`${name}.jpg`), Texts.errorCaption);
  }
}

// How the picker's promise failed: the user cancelled it (AbortError), or
// the browser would not open it here (SecurityError: no user activation,
// a frame of another origin), or something else went wrong.
const pickerCancelled = (error) => error instanceof DOMException && error.name === 'AbortError';
const pickerRefused = (error) => error instanceof DOMException && error.name === 'SecurityError';

async function save(chart) {
  const name = chartName(chart);
  if (typeof window.showSaveFilePicker !== 'function') {
    await downloadJpeg(chart, name);
    return;
  }
  let handle;
  let writable = null;
  try {
    handle = await window.showSaveFilePicker({ suggestedName: `${name}.jpg`, types: pickerTypes() });
  } catch (error) {
    // Cancelled: nothing saved, as the window's dialog cancelled.
    if (pickerCancelled(error)) return;
    if (pickerRefused(error)) await downloadJpeg(chart, name);
    else await showBox(Texts.saveFailed(`${name}.jpg`), Texts.errorCaption);
    return;
  }
  const writer = writerOf(handle.name);
  if (!writer) {
    await dropIfEmpty(handle);
    await showBox(Texts.formatNotWritten(handle.name, writtenList()), Texts.errorCaption);
    return;
  }
  try {
    const data = await writer.write(chart);
    writable = await handle.createWritable();
    await writable.write(data);
    await writable.close();
  } catch {
    // A stream left open would keep its half-written file.
    await writable?.abort().catch(() => {});
    await showBox(Texts.saveFailed(handle.name), Texts.errorCaption);
  }
}
