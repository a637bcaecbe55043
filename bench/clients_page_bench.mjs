// The page's list of clients at 10 000 in one engine (NUMCHART_ENGINE), in a
// fresh profile: a CSV of 10 000 rows imported (picked in the file dialog to
// the list drawn), the list opened from IndexedDB after a reload (the
// page's own measure, from the store asked to the rows drawn), and one key
// typed into the search once the page has been idle (the input's handler:
// the engine's search and the rows drawn). Medians of five; the figures hold on a quiet machine only.
//   NUMCHART_ENGINE=firefox node bench/clients_page_bench.mjs
import { openSession } from '../tests/app/page/session.mjs';

const Clients = 10000;
const letters = (n) => { let t = ''; do { t += String.fromCharCode(97 + (n % 26)); n = Math.floor(n / 26); } while (n > 0); return t; };
const csv = 'meno,den,mesiac,rok,poznamka\r\n' +
  Array.from({ length: Clients }, (_, n) => `Klient${letters(n)} Nováková,${1 + (n % 28)},${1 + (n % 12)},${1900 + (n % 120)},poznámka ${n}\r\n`).join('');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const s = await openSession('http');
try {
  await s.waitForSelector('html[data-clients-ready]');
  const imported = await s.evaluate((text) => new Promise((resolve) => {
    const input = /** @type {HTMLInputElement} */ (document.getElementById('clientImport'));
    const files = new DataTransfer();
    files.items.add(new File([text], 'klienti.csv'));
    input.files = files.files;
    const start = performance.now();
    new MutationObserver((_, observer) => {
      if (!document.getElementById('clientNote').textContent.startsWith('Import')) return;
      observer.disconnect();
      resolve(performance.now() - start);
    }).observe(document.getElementById('clientNote'), { childList: true, subtree: true, characterData: true });
    input.dispatchEvent(new Event('change'));
  }), csv);
  const opened = [];
  for (let i = 0; i < 5; i += 1) {
    await s.reload();
    await s.waitForSelector('html[data-clients-ready]');
    opened.push(await s.evaluate(() => performance.getEntriesByName('numchart-clients-opened')[0].duration));
  }
  // As a user would, after the page has been idle once the list opened.
  await s.waitForSelector('html[data-clients-indexed]');
  const keys = await s.evaluate(() => {
    const search = /** @type {HTMLInputElement} */ (document.getElementById('clientSearch'));
    const times = [];
    for (const query of ['k', 'kl', 'kli', 'klie', 'klien', 'nov', 'nová', '19', '1975', '29.12']) {
      search.value = query;
      const start = performance.now();
      search.dispatchEvent(new Event('input'));
      times.push(performance.now() - start);
    }
    return times;
  });
  console.log(`${s.engine}: import of ${Clients} rows ${imported.toFixed(0)} ms (target 1000 ms); ` +
    `list opened ${median(opened).toFixed(1)} ms (target 100 ms); one search key ${median(keys).toFixed(1)} ms ` +
    `(slowest ${Math.max(...keys).toFixed(1)} ms; target 16 ms)`);
} finally {
  await s.close();
}
