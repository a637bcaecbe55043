// The engines the page is tested and measured in, and the steps each cannot
// take, read from engines.json: the one list that the session, CTest
// (tests/CMakeLists.txt) and scripts/bench.sh all read.
import assert from 'node:assert/strict';
import fs from 'node:fs';

/** @typedef {'chromium' | 'firefox' | 'webkit'} Engine */
/** @typedef {{ engines: Engine[], cannot: Record<string, Partial<Record<Engine, string>>> }} EngineTable */

/** @type {EngineTable} */
const table = JSON.parse(fs.readFileSync(new URL('./engines.json', import.meta.url), 'utf8'));

export const Engines = table.engines;

/** @type {Engine} */
export const engine = /** @type {Engine} */ (process.env.NUMCHART_ENGINE ?? Engines[0]);
assert.ok(Engines.includes(engine), `NUMCHART_ENGINE=${engine}: one of ${Engines.join(', ')}`);

// Why an engine cannot take a step, or null where it can. Tests skip that
// step by this name; the other engines still run it.
export const cannot = table.cannot;

/** @param {string} step */
export function unable(step) {
  const reasons = cannot[step];
  assert.ok(reasons, `no step named ${step} in engines.json`);
  return reasons[engine] ?? null;
}
