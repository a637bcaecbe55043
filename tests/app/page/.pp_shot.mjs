import { openSession } from './session.mjs';
const [width, height, file] = [Number(process.argv[2]), Number(process.argv[3]), process.argv[4]];
const s = await openSession('file', { width, height, touch: width < 500 && process.env.NUMCHART_ENGINE === 'chromium' });
await s.screenshot(`${file}-entry.png`);
await s.press('Shift+Tab');
await s.type('Jana Nováková');
await s.press('Enter');
for (const t of ['29', '12', '1975']) { await s.type(t); await s.press('Enter'); }
await s.waitForSelector('#readingTargets button');
await s.screenshot(`${file}-chart.png`);
await s.close();
