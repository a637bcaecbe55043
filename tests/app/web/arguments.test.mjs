// render() and timeOfDay() take only what the window's fields take: any
// other argument throws a TypeError or RangeError that names it, and the
// module keeps working after every error.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { loadNumchart, pad, seededRandom } from './support.mjs';

const NOW = '2024-06-01 12:00:00';
const GOOD = { day: '29', month: '12', year: '1975', now: NOW, locale: 'en-US' };

const nc = await loadNumchart();
const baseline = nc.render(GOOD);

// `what` names the case in a failure's message.
function expectThrows(call, type, argument, what = argument) {
  assert.throws(call, (/** @type {Error} */ e) => {
    assert.equal(e.constructor, type, `${what}: ${e.constructor.name}: ${e.message}`);
    assert.match(e.message, new RegExp(`\\b${argument}\\b`), `${what}: the message names the argument`);
    return true;
  }, what);
}

// The arguments below are wrong on purpose, past what the types allow.
const untyped = /** @type {any} */ (nc);

// [what, options, error type, argument named]
const BAD_OPTIONS = [
  ['no object', undefined, TypeError, 'render'],
  ['null', null, TypeError, 'render'],
  ['a string', '29.12.1975', TypeError, 'render'],
  ['an array', ['29', '12', '1975'], TypeError, 'render'],
  ['missing day', { month: '12', year: '1975' }, TypeError, 'day'],
  ['numeric month', { day: '29', month: 12, year: '1975' }, TypeError, 'month'],
  ['null year', { day: '29', month: '12', year: null }, TypeError, 'year'],
  ['String object', { day: new String('29'), month: '12', year: '1975' }, TypeError, 'day'],
  ['day too long', { day: '123', month: '12', year: '1975' }, RangeError, 'day'],
  ['month too long', { day: '1', month: '012', year: '1975' }, RangeError, 'month'],
  ['year too long', { day: '1', month: '1', year: '19750' }, RangeError, 'year'],
  ['dot in the day', { day: '2.', month: '1', year: '1975' }, RangeError, 'day'],
  ['sign in the month', { day: '2', month: '-1', year: '1975' }, RangeError, 'month'],
  ['blank in the year', { day: '2', month: '1', year: '19 5' }, RangeError, 'year'],
  ['Arabic-Indic digits', { day: '٢', month: '1', year: '1975' }, RangeError, 'day'],
  ['fullwidth digits', { day: '1', month: '1', year: '１９７５' }, RangeError, 'year'],
  ['numeric now', { ...GOOD, now: 1717243200000 }, TypeError, 'now'],
  ['Date as now', { ...GOOD, now: new Date() }, TypeError, 'now'],
  ['now without seconds', { ...GOOD, now: '2024-06-01 12:00' }, RangeError, 'now'],
  ['now with a T', { ...GOOD, now: '2024-06-01T12:00:00' }, RangeError, 'now'],
  ['now on 30 February', { ...GOOD, now: '2024-02-30 12:00:00' }, RangeError, 'now'],
  ['now on 29 February of a common year', { ...GOOD, now: '2023-02-29 12:00:00' }, RangeError, 'now'],
  ['now in the year 0', { ...GOOD, now: '0000-01-01 12:00:00' }, RangeError, 'now'],
  ['now at hour 24', { ...GOOD, now: '2024-06-01 24:00:00' }, RangeError, 'now'],
  ['now at second 60', { ...GOOD, now: '2024-06-01 12:00:60' }, RangeError, 'now'],
  ['now with a trailing blank', { ...GOOD, now: `${NOW} ` }, RangeError, 'now'],
  ['now with a NUL after it', { ...GOOD, now: `${NOW}\0` }, RangeError, 'now'],
  ['numeric locale', { ...GOOD, locale: 7 }, TypeError, 'locale'],
  ['no language tag', { ...GOOD, locale: 'not a locale!' }, RangeError, 'locale'],
  ['empty locale', { ...GOOD, locale: '' }, RangeError, 'locale'],
  ['parts as one name', { ...GOOD, parts: 'svg' }, TypeError, 'parts'],
  ['an unknown part', { ...GOOD, parts: ['svg', 'png'] }, RangeError, 'parts'],
  ['fontFace as a text', { ...GOOD, fontFace: 'false' }, TypeError, 'fontFace'],
];

test('bad render() arguments throw a TypeError or RangeError naming the argument', () => {
  for (const [what, options, type, argument] of BAD_OPTIONS) {
    expectThrows(() => untyped.render(options), type, argument, what);
    assert.deepEqual(nc.render(GOOD), baseline, `a render after: ${what}`);
  }
});

test('bad background() arguments throw a TypeError naming the argument', () => {
  expectThrows(() => untyped.background(null), TypeError, 'background');
  expectThrows(() => untyped.background({ fontFace: 0 }), TypeError, 'fontFace');
});

test('bad timeOfDay() arguments throw a TypeError or RangeError naming the argument', () => {
  expectThrows(() => untyped.timeOfDay('12:00:00'), TypeError, 'date');
  expectThrows(() => untyped.timeOfDay(Date.now()), TypeError, 'date');
  expectThrows(() => nc.timeOfDay(new Date(NaN)), RangeError, 'date');
  expectThrows(() => untyped.timeOfDay(new Date(), 42), TypeError, 'locale');
  expectThrows(() => nc.timeOfDay(new Date(), 'x_'), RangeError, 'locale');
});

test('edge values that are no error: empty fields, 29 February, the first and last second, no locale', () => {
  assert.equal(nc.render({ day: '', month: '', year: '', now: NOW }).status, 2);
  assert.equal(nc.render({ ...GOOD, now: '2024-02-29 23:59:59' }).status, 0);
  assert.equal(nc.render({ ...GOOD, now: '0001-01-01 00:00:00' }).status, 0);
  assert.equal(nc.render({ ...GOOD, locale: undefined }).status, 0);
});

// What a field, now or locale may be given: often a good value, else
// anything a caller might pass by mistake.
function randomValue(random, good) {
  const text = (length) => Array.from({ length }, () => random.pick([
    () => String(random.int(0, 9)),
    () => random.pick(['.', ' ', '-', '+', 'e', ':', 'x', '\0', '٣', 'é', '\u{1F600}', '\n']),
    () => String.fromCharCode(random.int(0, 0xffff)),
  ])()).join('');
  if (random.next() < 0.8) return good;
  return random.pick([
    () => good.slice(0, random.int(0, good.length)),
    () => text(random.int(0, 6)),
    () => String(random.int(0, 99999)),
    () => random.pick([undefined, null, 0, 12, -1, 1.5, NaN, Infinity, true, {}, [], ['1'], () => '1', Symbol('x'),
      10n, new String('12')]),
  ])();
}

function randomNow(random) {
  const y = random.int(0, 10000), mo = random.int(0, 13), d = random.int(0, 32);
  const h = random.int(0, 25), mi = random.int(0, 61), s = random.int(0, 61);
  return `${pad(y, 4)}-${pad(mo, 2)}-${pad(d, 2)} ${pad(h, 2)}:${pad(mi, 2)}:${pad(s, 2)}`;
}

function isValidNow(now) {
  const m = /^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})$/.exec(now);
  if (!m) return false;
  const [y, mo, d, h, mi, s] = m.slice(1).map(Number);
  const date = new Date(Date.UTC(2000, mo - 1, d));
  date.setUTCFullYear(y);
  return y >= 1 && date.getUTCMonth() === mo - 1 && date.getUTCDate() === d && h < 24 && mi < 60 && s < 60;
}

const isField = (value, length) => typeof value === 'string' && value.length <= length && /^[0-9]*$/.test(value);

test('1000 seeded random arguments: a chart or a clean error, and the module keeps working', () => {
  const random = seededRandom(1000);
  let drawn = 0;
  for (let i = 0; i < 1000; ++i) {
    const options = {
      day: randomValue(random, String(random.int(0, 31))),
      month: randomValue(random, String(random.int(0, 12))),
      year: randomValue(random, String(random.int(0, 9999))),
    };
    if (random.next() < 0.7) options.now = randomValue(random, random.next() < 0.5 ? NOW : randomNow(random));
    if (random.next() < 0.3) options.locale = randomValue(random, random.pick(['en-US', 'de', 'sk-SK', 'ja-JP']));
    const valid = isField(options.day, 2) && isField(options.month, 2) && isField(options.year, 4) &&
      (options.now === undefined || (typeof options.now === 'string' && isValidNow(options.now))) &&
      (options.locale === undefined || (typeof options.locale === 'string' && options.locale !== '' &&
        /^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*$/.test(options.locale)));
    const what = `case ${i}: ${String(JSON.stringify(options, (_k, v) => (typeof v === 'bigint' ? `${v}n` : v)))}`;
    if (valid) {
      const r = nc.render(options);
      assert.ok(r.status === 0 || r.status === 2, what);
      ++drawn;
    } else {
      assert.throws(() => nc.render(options), (e) => e instanceof TypeError || e instanceof RangeError, what);
    }
    assert.deepEqual(nc.render(GOOD), baseline, `a render after ${what}`);
  }
  assert.ok(drawn > 100, `only ${drawn} of the random cases drew a chart`);
});
