// The page's start: the engine loaded, the date row and the chart's outputs
// wired, then the fields opened for typing.
import { Texts } from './texts.js';
import { clockFixed, dropBadNow, loadEngine } from './engine.js';
import { chartOnShow, formCreate, lastChart, openDate, setupDateRow, showDateEntry } from './date_row.js';
import { showBox } from './message_box.js';
import { setupAddress } from './address.js';
import { setupReadingsToggle, takeBackground } from './chart_view.js';
import { tlacClick, ulozClick } from './output.js';
import { shareClick } from './share.js';
import { setupWorking } from './working.js';
import { setupClientList } from './client_list.js';
import { leavePair, setupPairView, showPair } from './pair_view.js';
import { setupPairChoice } from './pair_choice.js';

function openFields() {
  for (const id of ['Meno', 'Input1', 'Input2', 'Input3', 'Spust']) {
    /** @type {HTMLInputElement | HTMLButtonElement} */ (document.getElementById(id)).disabled = false;
  }
  formCreate();
  performance.mark('numchart-fields-ready');
  setupAddress({ openDate, showDateEntry, chartOnShow, openPair: showPair, leavePair });
}

// Fields and engine ready: tests wait for this before they type.
const markReady = () => { document.documentElement.dataset.ready = ''; };
const engineFailed = () => { document.getElementById('Napis').textContent = Texts.engineFailed; };

// The fields are ready as soon as the page is: the engine loads beside them,
// and a calculation asked for before it is there waits for it. A fixed
// clock's day and month are the engine's reading of it: with one, the
// fields open once the engine is there (or cannot be had).
function start() {
  takeBackground();
  setupDateRow();
  setupReadingsToggle();
  setupWorking();
  setupClientList();
  document.getElementById('Tlac').addEventListener('click', tlacClick);
  document.getElementById('Uloz').addEventListener('click', ulozClick);
  document.getElementById('share').addEventListener('click', () => shareClick(true));
  document.getElementById('shareWithoutName').addEventListener('click', () => shareClick(false));
  setupPairView({ onLeave: () => document.getElementById('compare').focus() });
  setupPairChoice({ person: lastChart });
  if (!clockFixed()) {
    openFields();
    loadEngine().then(markReady, engineFailed);
    return;
  }
  loadEngine().then(
    () => {
      // A bad clock: one box, and the computer's clock.
      const bad = dropBadNow();
      if (bad !== null) showBox(Texts.badNow(bad), Texts.errorCaption);
      openFields();
      markReady();
    },
    () => {
      openFields();
      engineFailed();
    },
  );
}

// Served over HTTP with its manifest, the page keeps itself for offline use.
function keepOffline() {
  if (!document.querySelector('link[rel="manifest"]') || !('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();
keepOffline();
