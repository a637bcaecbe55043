// The chart on the page: the module's SVG inside `Image`, its title, and its
// readings as a table that is hidden from sight (not from screen readers)
// until "Zobraziť ako text" shows it.
import { Texts } from './texts.js';

// The SVG as the chart's picture: it fills its box, stretched the way the
// printed chart is, and speaks through the box's title instead.
function prepare(svg) {
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  svg.setAttribute('preserveAspectRatio', 'none');
  svg.setAttribute('aria-hidden', 'true');
  svg.setAttribute('focusable', 'false');
  svg.querySelector('title')?.remove();
  return svg;
}

// Every chart brings the same style (its font face). Kept once in the
// page's head, it is not loaded again with each chart.
let chartStyle = null;

function shareStyle(svg) {
  const style = svg.querySelector('style');
  if (!style) return;
  if (!chartStyle) {
    chartStyle = style;
    document.head.append(style);
  } else if (style.textContent === chartStyle.textContent) {
    style.remove();
  }
}

// The empty chart background that the page came with (page.sh puts it in
// `Image`), as the window shows it before its first run.
export function takeBackground() {
  const svg = document.getElementById('Image').firstElementChild;
  if (!svg) return '';
  shareStyle(prepare(svg));
  return svg.outerHTML;
}

// The module's SVG text into `Image`, parsed as the page's own markup is.
export function showChart(svgText, title) {
  const parser = document.createElement('template');
  parser.innerHTML = svgText;
  const svg = parser.content.querySelector('svg');
  if (svg) shareStyle(prepare(svg));
  document.getElementById('Image').replaceChildren(...(svg ? [svg] : []));
  document.getElementById('chartTitle').textContent = title;
}

function cell(tag, text) {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

function table(caption, rows, header) {
  const element = document.createElement('table');
  element.append(cell('caption', caption));
  if (header) {
    const head = element.createTHead().insertRow();
    for (const text of header) {
      const th = cell('th', text);
      th.scope = 'col';
      head.append(th);
    }
  }
  const body = element.createTBody();
  for (const row of rows) {
    const tr = body.insertRow();
    row.forEach((text, column) => {
      if (header && column === 0) {
        const th = cell('th', text);
        th.scope = 'row';
        tr.append(th);
      } else {
        tr.append(cell('td', text));
      }
    });
  }
  return element;
}

// The readings of a run, or (from a module without them) the chart's drawn
// texts in the order they were drawn.
export function showReadings(readings, draws = '') {
  const place = document.getElementById('readingsTables');
  if (!readings) {
    const texts = draws.split('\n').filter(Boolean).map((line) => [line.split('\t')[3]]);
    place.replaceChildren(texts.length ? table(Texts.drawnCaption, texts) : cell('p', Texts.readingsEmpty));
    return;
  }
  const slots = Object.values(readings.slots ?? {}).map((slot) => [slot.label, slot.text]);
  if (readings.time) slots.unshift([Texts.timeOfDay, readings.time]);
  place.replaceChildren(
    table(Texts.readingsCaption, slots, [Texts.readingColumn, Texts.valueColumn]),
    table(Texts.gridCaption, readings.grid ?? []),
    table(Texts.levelsCaption, readings.levels ?? []),
    table(Texts.pyramidCaption, readings.pyramid ?? []),
  );
}

export function setupReadingsToggle() {
  const toggle = document.getElementById('showText');
  const readings = document.getElementById('readings');
  toggle.textContent = Texts.showAsText;
  toggle.addEventListener('click', () => {
    const shown = toggle.getAttribute('aria-expanded') === 'true';
    toggle.setAttribute('aria-expanded', String(!shown));
    toggle.textContent = shown ? Texts.showAsText : Texts.hideText;
    readings.classList.toggle('visually-hidden', shown);
  });
}
