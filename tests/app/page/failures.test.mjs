// What a user meets when something fails: Enter before the engine is there
// waits for it; an engine that cannot load says so; a run that fails inside
// the engine shows "Výpočet zlyhal." and the next chart works; a bad clock in
// the address is one box at once, not a failed run on every Enter; a box that
// cannot open does not keep every later box away. Stand-ins in the page hold
// back or break the engine's WebAssembly, or a box, as a browser could.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  Now, answerBox, chartOf, chartText, expectEngineCannotLoad, fieldValues, holdEngine, inSession, openBox, rowShown, session,
} from './browser.mjs';

// The engine's two ways to an instance, whatever their arguments, which the
// stand-ins below replace.
/** @typedef {Record<'instantiate' | 'instantiateStreaming', (...args: unknown[]) => Promise<unknown>>} Makers */


// The engine's WebAssembly cannot be made.
function breakEngine() {
  const makers = /** @type {Makers} */ (/** @type {unknown} */ (WebAssembly));
  for (const name of /** @type {const} */ (['instantiate', 'instantiateStreaming'])) {
    makers[name] = () => Promise.reject(new Error('planted: no WebAssembly'));
  }
}

// A run whose texts include window.failingText throws inside the engine's
// call. The module's exports have minified names: every call of three or
// more arguments has them read as texts in the engine's memory.
function failingRuns() {
  const wrap = (/** @type {WebAssembly.Instance | WebAssembly.WebAssemblyInstantiatedSource} */ result) => {
    const instance = result instanceof WebAssembly.Instance ? result : result.instance;
    const memory = Object.values(instance.exports).find((value) => value instanceof WebAssembly.Memory);
    if (!(memory instanceof WebAssembly.Memory)) throw new Error('the engine exports no memory');
    const text = (/** @type {unknown} */ at) => {
      if (typeof at !== 'number') return '';
      const bytes = new Uint8Array(memory.buffer);
      return at > 0 && at < bytes.length ? new TextDecoder().decode(bytes.subarray(at, bytes.indexOf(0, at))) : '';
    };
    /** @type {Record<string, WebAssembly.ExportValue>} */
    const exports = {};
    for (const [name, value] of Object.entries(instance.exports)) {
      exports[name] = typeof value !== 'function' ? value : (/** @type {unknown[]} */ ...args) => {
        if (window.failingText && args.length >= 3 && args.map(text).includes(window.failingText)) throw new Error('planted: run failed');
        return value(...args);
      };
    }
    return result instanceof WebAssembly.Instance ? { exports } : { module: result.module, instance: { exports } };
  };
  const makers = /** @type {Makers} */ (/** @type {unknown} */ (WebAssembly));
  for (const name of /** @type {const} */ (['instantiate', 'instantiateStreaming'])) {
    const original = makers[name];
    makers[name] = (...args) => original.apply(WebAssembly, args)
      .then((result) => wrap(/** @type {WebAssembly.Instance | WebAssembly.WebAssemblyInstantiatedSource} */ (result)));
  }
}

// The first box's showModal throws window.boxFailure: the browser's refusal
// (an InvalidStateError, as for a dialog not in the page) or another error.
function firstBoxFails() {
  const showModal = HTMLDialogElement.prototype.showModal;
  let failed = false;
  HTMLDialogElement.prototype.showModal = function showModalOnce() {
    if (!failed) {
      failed = true;
      throw window.boxFailure === 'InvalidStateError'
        ? new DOMException('planted', 'InvalidStateError') : new TypeError('planted: the box is broken');
    }
    return showModal.call(this);
  };
}

/** @param {import('./browser.mjs').Session} s */
const title = (s) => s.evaluate(() => document.getElementById('chartTitle').textContent);

test('Enter before the engine is there: the chart comes once it is, once', async () => {
  // The address users open: with a fixed clock the fields wait for the engine to read it.
  const s = await session('file', { query: '', init: holdEngine, wait: false });
  try {
    await s.waitFor(() => !document.getElementById('Input1').disabled);
    await chartOf(s, '29', '12', '1975');
    await s.press('Enter');  // again, while the first waits
    assert.equal(await rowShown(s), 'date');
    assert.equal(await s.evaluate(() => 'ready' in document.documentElement.dataset), false, 'the engine is held back');
    await s.evaluate(() => window.releaseEngine?.());
    await s.waitFor(() => document.getElementById('chartTitle').textContent.includes('29.12.1975'));
    assert.equal(await rowShown(s), 'chart');
    assert.match(await chartText(s), /29\.12\.1975/);
    assert.equal(await openBox(s), null);
  } finally {
    await s.done();
  }
});

test('an engine that cannot load: said at once, and a box on Enter', async () => {
  const s = await session('file', { init: breakEngine, wait: false });
  try {
    await expectEngineCannotLoad(s);
  } finally {
    await s.done();
  }
});

test('a run that fails in the engine: "Výpočet zlyhal.", date entry as it was, then the next chart', async () => {
  const s = await session('file', { init: failingRuns });
  try {
    await s.evaluate(() => { window.failingText = '1975'; });
    await chartOf(s, '29', '12', '1975');
    await s.waitForSelector('#box[open]');
    assert.deepEqual(await openBox(s), { caption: 'numchart', text: 'Výpočet zlyhal.', button: 'OK', modal: true });
    await answerBox(s);
    assert.equal(await rowShown(s), 'date');
    assert.deepEqual(await fieldValues(s), ['29', '12', '1975']);
    assert.equal(await title(s), 'Prázdna numerologická mapa');
    await chartOf(s, '5', '3', '1980');
    assert.equal(await rowShown(s), 'chart');
    assert.match(await chartText(s), /5\.3\.1980/);
  } finally {
    await s.done();
  }
});

test('a bad clock in the address: one box at once, then charts by the computer\'s clock', async () => {
  const s = await session('file', { query: 'now=2024-13-45%2099:00:00', wait: false });
  try {
    await s.waitForSelector('#box[open]');
    const box = await openBox(s);
    assert.equal(box?.caption, 'numchart');
    assert.match(box?.text ?? '', /now=2024-13-45 99:00:00/);
    await answerBox(s);
    const today = new Date();
    const [day, month] = await fieldValues(s);
    assert.ok(Math.abs(Number(day) - today.getDate()) <= 1 && Number(month) >= 1 && Number(month) <= 12, `${day}.${month}`);
    for (const year of ['1975', '1980']) {
      await chartOf(s, '29', '12', year);
      assert.equal(await openBox(s), null, `no box for 29.12.${year}`);
      assert.equal(await rowShown(s), 'chart');
      assert.match(await chartText(s), new RegExp(`29\\.12\\.${year}`));
      await s.click('#Novy');
    }
  } finally {
    await s.done();
  }
});

test('a run that fails while the clock in the address is checked: the clock is kept, and no box', async () => {
  // The check draws 1.1.2000 for the clock; the planted failure is its year.
  const s = await session('file', { init: ["window.failingText = '2000';", failingRuns] });
  try {
    assert.equal(await openBox(s), null);
    assert.deepEqual(await fieldValues(s), ['1', '6', '2000'], "the fields' defaults from the address's clock");
    await chartOf(s, '29', '12', '1975');
    assert.equal(await rowShown(s), 'chart');
    assert.match(await chartText(s), new RegExp(Now.slice(-8)), "the chart's time of day from the address's clock");
  } finally {
    await s.done();
  }
});

// The box with this text on show; a box that never comes fails the test by
// its own text.
/** @param {import('./browser.mjs').Session} s @param {string} text */
async function expectBox(s, text) {
  try {
    await s.waitFor((/** @type {string} */ t) => document.getElementById('box').open && document.getElementById('boxText').textContent === t, text);
  } catch {
    assert.fail(`the box "${text}" never came (on show: ${JSON.stringify(await openBox(s))})`);
  }
}

const boxFailures = [
  // how the first box fails, what the page reports of it
  ['InvalidStateError', 'nothing: a box the browser refuses is skipped'],
  ['TypeError', 'the failure, uncaught'],
];

for (const [failure, reported] of boxFailures) {
  test(`a box that fails with ${failure}: ${reported}, and the later boxes still come`, () =>
    inSession('file', { init: [`window.boxFailure = '${failure}';`, firstBoxFails] }, async (s) => {
      await chartOf(s, '32', '5', '1999');  // its box fails
      await s.waitFor(() => !('boxes' in document.documentElement.dataset));
      assert.equal(await openBox(s), null);
      await s.collect?.();
      if (failure === 'InvalidStateError') {
        assert.deepEqual(s.problems, []);
        // As after the box, the date stays for mending, the day selected.
        await s.waitFor(() => document.activeElement?.id === 'Input1');
        assert.deepEqual(await fieldValues(s), ['32', '5', '1999']);
      } else {
        assert.equal(s.problems.length, 1, s.problems.join('; '));
        assert.ok(s.problems[0].startsWith('uncaught: ') && s.problems[0].includes('planted: the box is broken'), s.problems[0]);
        s.problems.length = 0;
      }
      await chartOf(s, '5', '13', '1999');
      await expectBox(s, 'Chybne zadany mesiac!');
      await answerBox(s);
      await chartOf(s, '29', '12', '1975');
      assert.equal(await rowShown(s), 'chart');
    }));
}
