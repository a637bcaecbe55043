// The chart on the page: the module's SVG inside `Image`, its title, and its
// readings as a table that is hidden from sight (not from screen readers)
// until "Zobraziť ako text" shows it.
import { Texts } from './texts.js';

// The SVG as the chart's picture: it fills its box, stretched the way the
// printed chart is, and speaks through the box's title instead.
function adopt(svgText) {
  const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml');
  const svg = document.importNode(parsed.documentElement, true);
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  svg.setAttribute('preserveAspectRatio', 'none');
  svg.setAttribute('aria-hidden', 'true');
  svg.setAttribute('focusable', 'false');
  return svg;
}

// The empty chart background, as the window shows it before its first run:
// a chart of any date without the group that holds the run's texts (each on
// its white cell), found as the group whose texts are the drawn ones.
export function backgroundOf(engine) {
  const result = engine.render({ day: '1', month: '1', year: '2000', now: '2000-01-01 00:00:00' });
  const sorted = (texts) => texts.map((text) => text.trim()).sort().join('\n');
  const drawn = sorted(result.draws.split('\n').filter(Boolean).map((line) => line.split('\t')[3]));
  const svg = new DOMParser().parseFromString(result.svg, 'image/svg+xml');
  for (const group of [...svg.documentElement.children].filter((child) => child.localName === 'g')) {
    if (sorted([...group.querySelectorAll('text')].map((text) => text.textContent)) === drawn) group.remove();
  }
  return new XMLSerializer().serializeToString(svg);
}

export function showChart(svgText, title) {
  const image = document.getElementById('Image');
  image.replaceChildren(adopt(svgText));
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
