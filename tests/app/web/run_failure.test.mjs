// A run that fails inside the engine (a scratch file that cannot be
// written, through the tests' build of the module) throws Error with the
// system's text, and leaves the module as it was: the next chart is the
// same as before.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { loadNumchartWithFileFaults } from './support.mjs';

const DATE = { day: '29', month: '12', year: '1975', now: '2024-06-01 12:00:00' };

const { numchart: nc, armFileFault } = await loadNumchartWithFileFaults();
const baseline = nc.render(DATE);

// Each file operation of a run in turn, up to the first count past the run's last.
test('a failing file operation throws Error with the system text, and the next chart equals the baseline', () => {
  let failures = 0;
  for (let n = 1; ; ++n) {
    armFileFault(n);
    let result;
    try {
      result = nc.render(DATE);
    } catch (error) {
      assert.equal(error.constructor, Error, `operation ${n}: ${error}`);
      // EIO as the C library names it.
      assert.match(error.message, /^numchart: .+: I\/O error$/, `operation ${n}`);
      ++failures;
      assert.deepEqual(nc.render(DATE), baseline, `the chart after a failure at operation ${n}`);
      continue;
    }
    // Past the run's last operation nothing fails.
    assert.deepEqual(result, baseline);
    break;
  }
  assert.ok(failures > 0, 'no operation failed');
});
