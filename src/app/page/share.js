// "Zdieľať": the chart on show handed to the phone's share sheet (its link
// and title, and the JPEG where files can be shared); where the browser has
// no share sheet, its link is copied and a short line says so. A chart with
// a name is shared with it, or, by "Zdieľať bez mena", as its date's link
// alone, without the picture that shows the name.
import { Texts } from './texts.js';
import { chartJpeg, chartName } from './output.js';
import { lastChart } from './date_row.js';
import { hashOf } from './address.js';

const NoteShownMs = 4000;

let noteTimer = 0;

// A line that goes away by itself.
function say(text) {
  const note = document.getElementById('shareNote');
  note.textContent = text;
  clearTimeout(noteTimer);
  noteTimer = window.setTimeout(() => { note.textContent = ''; }, NoteShownMs);
}

// The JPEG as a file to share, where the browser shares such files.
async function jpegToShare(chart) {
  const name = `${chartName(chart)}.jpg`;
  const probe = new File([], name, { type: 'image/jpeg' });
  if (typeof navigator.canShare !== 'function' || !navigator.canShare({ files: [probe] })) return null;
  return [new File([await chartJpeg(chart.svg)], name, { type: 'image/jpeg' })];
}

// The clipboard's own call where the page may use it, else the selection's copy.
async function copy(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    const back = document.activeElement;
    const source = document.createElement('textarea');
    source.value = text;
    source.className = 'visually-hidden';
    document.body.append(source);
    source.select();
    const copied = document.execCommand('copy');
    source.remove();
    if (back instanceof HTMLElement) back.focus({ preventScroll: true });
    return copied;
  }
}

// While a share runs, the page says so on its root element (data-sharing),
// for those who drive it from outside.
export async function shareClick(withName = true) {
  const chart = lastChart();
  if (!chart) return;
  document.documentElement.dataset.sharing = '';
  try {
    await share(chart, withName || !chart.name);
  } finally {
    delete document.documentElement.dataset.sharing;
  }
}

async function share(chart, withName) {
  const link = withName ? location.href : new URL(hashOf([chart.day, chart.month, chart.year]), location.href).href;
  const title = withName ? document.title : Texts.chartPageTitle(`${chart.day}.${chart.month}.${chart.year}`);
  if (typeof navigator.share === 'function') {
    try {
      const files = withName ? await jpegToShare(chart) : null;
      await navigator.share({ title, url: link, ...(files ? { files } : {}) });
      return;
    } catch (error) {
      if (error instanceof DOMException && error.name === 'AbortError') return;  // the sheet closed by the user
    }
  }
  say((await copy(link)) ? Texts.linkCopied : Texts.linkNotCopied(link));
}
