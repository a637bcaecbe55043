// render() gives, byte for byte, what numchart-render writes for the same
// date, moment and locale: the SVG, the Sheet, the drawn texts, the
// readings, the date check's messages and the exit status.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { isDeepStrictEqual } from 'node:util';

import { LOCALES, inPool, loadNumchart, pad, renderWithCli, seededRandom } from './support.mjs';

const NOW = '2024-06-01 12:00:00';

// [day, month, year, why]
const DATES = [
  ['29', '12', '1975', 'the example date'],
  // The Chinese new-year table: its first and last days, and the days around them.
  ['31', '12', '1899', 'last day before the table'],
  ['1', '1', '1900', 'first day of the table'],
  ['30', '1', '1900', 'day before the 1900 new year'],
  ['31', '1', '1900', 'the 1900 new year'],
  ['22', '1', '2050', 'day before the last new year'],
  ['23', '1', '2050', 'the last new year of the table'],
  ['10', '2', '2051', 'last day of the table'],
  ['11', '2', '2051', 'first day after the table'],
  ['31', '12', '2051', 'a late day of 2051'],
  // Before the table: 22 January stands for the new year, 22.1 to 20.2 uncertain.
  ['21', '1', '1899', 'day before the stand-in new year'],
  ['22', '1', '1899', 'stand-in new year'],
  ['20', '2', '1899', 'last uncertain day'],
  ['21', '2', '1899', 'first certain day after it'],
  ['1', '1', '1', 'the year 1'],
  ['31', '12', '9999', 'the largest year'],
  // The zodiac signs: first and last day of each.
  ['21', '3', '1987', 'Baran from'], ['20', '4', '1987', 'Baran to'],
  ['21', '4', '1987', 'Byk from'], ['21', '5', '1987', 'Byk to'],
  ['22', '5', '1987', 'Blizenci from'], ['21', '6', '1987', 'Blizenci to'],
  ['22', '6', '1987', 'Rak from'], ['22', '7', '1987', 'Rak to'],
  ['23', '7', '1987', 'Lev from'], ['23', '8', '1987', 'Lev to'],
  ['24', '8', '1987', 'Panna from'], ['23', '9', '1987', 'Panna to'],
  ['24', '9', '1987', 'Vahy from'], ['23', '10', '1987', 'Vahy to'],
  ['24', '10', '1987', 'Skorpion from'], ['22', '11', '1987', 'Skorpion to'],
  ['23', '11', '1987', 'Strelec from'], ['21', '12', '1987', 'Strelec to'],
  ['22', '12', '1987', 'Kozorozec from'], ['20', '1', '1988', 'Kozorozec to'],
  ['21', '1', '1988', 'Vodnar from'], ['19', '2', '1988', 'Vodnar to'],
  ['20', '2', '1988', 'Ryby from'], ['20', '3', '1988', 'Ryby to'],
  // 29 February.
  ['29', '2', '2000', 'leap year divisible by 400'],
  ['29', '2', '2024', 'leap year'],
  ['29', '2', '1900', 'common year divisible by 100'],
  ['29', '2', '2023', 'common year'],
  ['28', '2', '2023', 'last day of a common February'],
  // Years around the edges of the calculators.
  ['15', '6', '1899', '1899'],
  ['15', '6', '1900', '1900'],
  ['15', '6', '2050', '2050'],
  ['15', '6', '2051', '2051'],
  // Empty and zero fields.
  ['', '', '', 'all empty'],
  ['', '5', '1980', 'empty day'],
  ['5', '', '1980', 'empty month'],
  ['5', '3', '', 'empty year'],
  ['0', '0', '0', 'all zero'],
  ['00', '00', '0000', 'all zeros, full length'],
  ['0', '5', '1980', 'day zero'],
  ['5', '0', '1980', 'month zero'],
  // Leading zeros.
  ['05', '03', '1980', 'day and month with leading zeros'],
  ['5', '3', '0980', 'year with a leading zero'],
  ['5', '3', '0075', 'year with two leading zeros'],
  ['5', '3', '0001', 'year 1 with three leading zeros'],
  ['5', '3', '80', 'two-digit year'],
  // Out of range.
  ['32', '1', '2000', 'day 32'],
  ['99', '1', '2000', 'day 99'],
  ['1', '13', '2000', 'month 13'],
  ['1', '99', '2000', 'month 99'],
  ['99', '99', '9999', 'everything too large'],
  ['31', '4', '2000', 'day 31 of a 30-day month'],
  ['30', '2', '2000', '30 February'],
];

// 200 dates from a fixed seed: most in the years the calculators treat
// specially, some anywhere from 1 to 9999, a few with leading zeros or out
// of range; each with its own moment and locale.
function randomDates() {
  const random = seededRandom(18);
  return Array.from({ length: 200 }, () => {
    const year = random.next() < 0.7 ? random.int(1880, 2070) : random.int(1, 9999);
    const day = random.next() < 0.9 ? random.int(1, 31) : random.int(0, 99);
    const month = random.next() < 0.9 ? random.int(1, 12) : random.int(0, 99);
    const zeros = random.next() < 0.1;
    const now = `${random.int(1900, 2100)}-${pad(random.int(1, 12), 2)}-${pad(random.int(1, 28), 2)} ` +
      `${pad(random.int(0, 23), 2)}:${pad(random.int(0, 59), 2)}:${pad(random.int(0, 59), 2)}`;
    return {
      day: zeros ? pad(day, 2) : String(day),
      month: zeros ? pad(month, 2) : String(month),
      year: zeros ? pad(year, 4) : String(year),
      now,
      locale: random.pick(LOCALES),
    };
  });
}

async function expectSameAsCli(nc, date) {
  const { locale, ...fields } = date;
  const expected = await renderWithCli(fields, locale.cli);
  const actual = nc.render({ ...fields, locale: locale.web });
  for (const key of ['svg', 'sheet', 'draws', 'readings', 'messages', 'status']) {
    assert.deepEqual(actual[key], expected[key], `${key} of ${JSON.stringify(fields)} in ${locale.web}`);
  }
}

const nc = await loadNumchart();

test('the table of dates renders as numchart-render does', async () => {
  await inPool(DATES, 2, ([day, month, year]) => expectSameAsCli(nc, { day, month, year, now: NOW, locale: LOCALES[0] }));
});

test('200 seeded random dates render as numchart-render does', async () => {
  await inPool(randomDates(), 2, (date) => expectSameAsCli(nc, date));
});

test('a rejected date still gives every output, with the messages and their fields in order and status 2', () => {
  const day = ['Chybne zadany den!'];
  // [day, month, year, messages, the field of each]
  /** @type {Array<[string, string, string, string[], string[]]>} */
  const cases = [
    ['45', '13', '1980', ['Chybne zadany mesiac!', ...day], ['month', 'day']],
    ['31', '2', '1999', day, ['day']],
    ['30', '2', '2000', day, ['day']],
    ['29', '2', '2001', day, ['day']],
    ['31', '6', '1980', day, ['day']],
    ['31', '9', '1980', day, ['day']],
    ['15', '0', '1980', ['Chybne zadany mesiac!'], ['month']],
    ['29', '2', '2000', [], []],
  ];
  for (const [d, month, year, messages, refused] of cases) {
    const r = nc.render({ day: d, month, year, now: NOW });
    assert.equal(r.status, messages.length ? 2 : 0, `${d}.${month}.${year}`);
    assert.deepEqual(r.messages, messages, `${d}.${month}.${year}`);
    assert.deepEqual(r.refused, refused, `${d}.${month}.${year}`);
    assert.ok(r.sheet.length > 0 && r.draws.length > 0);
  }
});

test('calls do not mix: a date drawn again after others gives the same result', () => {
  const first = nc.render({ day: '29', month: '12', year: '1975', now: NOW });
  nc.render({ day: '45', month: '13', year: '', now: NOW });
  nc.render({ day: '1', month: '1', year: '2051', now: '2000-01-01 00:00:00' });
  assert.deepEqual(nc.render({ day: '29', month: '12', year: '1975', now: NOW }), first);
});

test('without now the chart is drawn for the current local year and time', () => {
  const before = new Date();
  const r = nc.render({ day: '29', month: '12', year: '1975' });
  const after = new Date();
  const drawn = r.draws.split('\n').map((line) => line.split('\t'));
  const time = drawn.find(([x, y]) => x === '405' && y === '1')[3];
  assert.ok([before, after].some((d) => nc.timeOfDay(d) === time), `time of day '${time}'`);
  // The year shows only in the readings drawn from it, which the year before
  // and the year after draw otherwise.
  const fromYear = (/** @type {import('../../../src/app/web/numchart.mjs').Readings} */ readings) => [readings.slots.annualVibration.text, readings.slots.growthTarot.text];
  const inYear = (y) => fromYear(nc.render({ day: '29', month: '12', year: '1975', now: `${pad(y, 4)}-06-01 12:00:00` }).readings);
  const years = [...new Set([before, after].map((d) => d.getFullYear()))];
  for (const y of years) {
    assert.notDeepEqual(inYear(y - 1), inYear(y));
    assert.notDeepEqual(inYear(y + 1), inYear(y));
  }
  assert.ok(years.some((y) => isDeepStrictEqual(inYear(y), fromYear(r.readings))),
    `readings of the year ${JSON.stringify(fromYear(r.readings))}, years ${years}`);
});
