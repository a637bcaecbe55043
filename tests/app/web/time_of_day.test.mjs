// timeOfDay() writes the chart's time of day by the window's rule, and for
// these locales exactly as numchart-render does under the same locale.
// Where Node's locale data is newer than Qt's, the two differ (es-MX and
// zh-TW have a 12-hour clock in Node, a 24-hour one in Qt; ja-JP writes
// "0:00:00" against "00:00:00"; ta-IN puts the marker last): those locales
// are left out here.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { inPool, loadNumchart, pad } from './support.mjs';

const LOCALES = ['en_US', 'en_GB', 'en_AU', 'en_IN', 'de_DE', 'sk_SK', 'cs_CZ', 'fr_FR', 'fr_CA', 'es_ES', 'it_IT',
  'ru_RU', 'pl_PL', 'hu_HU', 'ko_KR', 'zh_CN', 'ar_EG', 'he_IL', 'hi_IN', 'bn_BD', 'fa_IR', 'th_TH'];
const TIMES = [[0, 0, 0], [9, 5, 3], [12, 0, 0], [13, 7, 9], [23, 59, 59]];

async function cliTimeOfDay(locale, [h, m, s]) {
  const now = `2024-06-01 ${pad(h, 2)}:${pad(m, 2)}:${pad(s, 2)}`;
  const { stdout } = await promisify(execFile)(process.env.NUMCHART_RENDER, ['1', '1', '2000', '--draws', '-', '--now', now],
    { env: { ...process.env, LC_ALL: `${locale}.UTF-8` } });
  return stdout.split('\n').find((line) => line.startsWith('405\t1\t')).split('\t')[3];
}

const nc = await loadNumchart();

test('the time of day matches numchart-render in the same locale', async () => {
  const cases = LOCALES.flatMap((locale) => TIMES.map((time) => ({ locale, time })));
  await inPool(cases, 2, async ({ locale, time }) => {
    const [h, m, s] = time;
    assert.equal(nc.timeOfDay(new Date(2024, 5, 1, h, m, s), locale.replace('_', '-')), await cliTimeOfDay(locale, time),
      `${locale} at ${time.join(':')}`);
  });
});

// [locale, time, written]
/** @type {[string, number[], string][]} */
const RULES = [
  ['en-US', [22, 5, 7], '10:05:07 PM'], // the marker kept, the zone dropped
  ['en-US', [0, 0, 0], '12:00:00 AM'], // midnight on a 12-hour clock
  ['de-DE', [9, 5, 3], '09:05:03'], // two-digit hours
  ['ar-EG', [22, 5, 7], '10:05:07 PM'], // ASCII digits, and AM/PM for a marker the font lacks
  ['fa-IR', [22, 5, 7], '22:05:07'], // ASCII digits for Persian ones
  ['ko-KR', [22, 5, 7], '10:05:07 PM'], // a format in letters the font lacks falls back to h:mm:ss AM
  ['bg-BG', [22, 5, 7], '22:05:07'], // ... or to HH:mm:ss on a 24-hour clock
];

test('the rule: ASCII digits, AM/PM kept, the zone dropped, at most 11 characters', () => {
  for (const [locale, [h, m, s], written] of RULES) {
    assert.equal(nc.timeOfDay(new Date(2024, 5, 1, h, m, s), locale), written, locale);
  }
  for (const locale of Intl.DateTimeFormat.supportedLocalesOf(['en', 'de', 'sk', 'ja', 'zh-TW', 'my', 'bg', 'fr-CA'])) {
    const text = nc.timeOfDay(new Date(2024, 5, 1, 22, 22, 22), locale);
    assert.match(text, /^[\x20-\x7e]{1,11}$/, locale);
  }
});
