// The places part: where each reading lies on the chart, with the readings'
// own rows and cells, made only when asked for, and holding every text the
// chart draws for that reading.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { loadNumchart } from './support.mjs';

const NOW = '2024-06-01 12:00:00';
const nc = await loadNumchart();

// 29.12.1975: the date; 1.1.2000: zeros after digits; 22.11.1984: master numbers; 1.3.2052: an empty slot.
const DATES = [
  { day: '29', month: '12', year: '1975' },
  { day: '1', month: '1', year: '2000' },
  { day: '22', month: '11', year: '1984' },
  { day: '1', month: '3', year: '2052' },
];

const inside = ([x, y, w, h], px, py) => px >= x && px < x + w && py >= y && py < y + h;

test('places come only when asked for, beside the parts asked for', () => {
  const date = { ...DATES[0], now: NOW };
  assert.deepEqual(Object.keys(nc.render(date)), ['svg', 'sheet', 'draws', 'readings', 'messages', 'refused', 'status']);
  assert.deepEqual(Object.keys(nc.render({ ...date, parts: ['places'] })), ['places', 'messages', 'refused', 'status']);
  assert.throws(() => nc.render({ ...date, parts: /** @type {any} */ (['place']) }), /parts holds only svg, sheet, draws, readings, places/);
});

test('each reading has a box on the chart exactly where it has a text, and each drawn text lies in its box', () => {
  for (const date of DATES) {
    const { places, readings, draws } = nc.render({ ...date, now: NOW, parts: ['places', 'readings', 'draws'] });
    const label = `${date.day}.${date.month}.${date.year}`;
    assert.deepEqual(Object.keys(places.slots), Object.keys(readings.slots), label);
    // [box, text] of every reading.
    const boxes = [];
    for (const [key, slot] of Object.entries(readings.slots)) {
      assert.equal(places.slots[key] === null, slot.text === '', `${label} ${key}`);
      if (places.slots[key]) boxes.push([places.slots[key], slot.text]);
    }
    for (const table of ['grid', 'levels', 'pyramid']) {
      assert.deepEqual(places[table].map((row) => row.length), readings[table].map((row) => row.length), `${label} ${table}`);
      readings[table].forEach((row, r) => row.forEach((text, c) => {
        const box = places[table][r][c];
        const header = table === 'levels' && (r === 0 || c === 0);
        assert.equal(box === null, text === '' || header, `${label} ${table}[${r}][${c}]`);
        if (box) boxes.push([box, text]);
      }));
    }
    for (const [[x, y, w, h]] of boxes) {
      assert.ok(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= 640 && y + h <= 480, `${label}: ${[x, y, w, h]}`);
    }
    for (const line of draws.split('\n').filter(Boolean)) {
      const [x, y, , text] = line.split('\t');
      if (!text.trim()) continue;
      const holder = boxes.find(([box, shown]) => inside(box, Number(x), Number(y)) && shown.includes(text));
      assert.ok(holder, `${label}: '${text}' drawn at ${x},${y} lies in no box of a reading that shows it`);
    }
  }
});
