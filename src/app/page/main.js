// The page's start: the engine loaded, the date row and the chart's outputs
// wired, then the fields opened for typing.
import { Texts } from './texts.js';
import { loadEngine } from './engine.js';
import { formCreate, setupDateRow } from './date_row.js';
import { backgroundOf, setupReadingsToggle } from './chart_view.js';
import { tlacClick, ulozClick } from './output.js';

async function start() {
  document.title = Texts.pageTitle;
  let engine;
  try {
    engine = await loadEngine();
  } catch {
    document.getElementById('Napis').textContent = Texts.engineFailed;
    return;
  }
  setupDateRow(backgroundOf(engine));
  setupReadingsToggle();
  document.getElementById('Tlac').addEventListener('click', tlacClick);
  document.getElementById('Uloz').addEventListener('click', ulozClick);
  for (const id of ['Input1', 'Input2', 'Input3', 'Spust']) document.getElementById(id).disabled = false;
  formCreate();
  // Ready for typing: for tests and the benchmark, which wait for it.
  document.documentElement.dataset.ready = '';
  performance.mark('numchart-ready');
}

// Served over HTTP with its manifest, the page keeps itself for offline use.
function keepOffline() {
  if (!document.querySelector('link[rel="manifest"]') || !('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();
keepOffline();
