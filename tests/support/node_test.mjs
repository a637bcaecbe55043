// Runs one node:test file as one CTest line whose outcome is what ran: it
// fails when a test fails or when no test ran, and exits 77 (CTest's skip,
// SKIP_RETURN_CODE) with the reasons when every test was skipped. A file
// that ran some tests and skipped others in this run fails too: a CTest line
// is one outcome, so its skipped tests go into a file of their own, which
// then skips whole.
// Usage: node node_test.mjs FILE
import path from 'node:path';
import { run } from 'node:test';
import { tap } from 'node:test/reporters';
import { finished } from 'node:stream/promises';

const [file] = process.argv.slice(2);
if (!file) {
  console.error('usage: node node_test.mjs FILE');
  process.exit(64);
}

/** @type {string[]} */
const ran = [];
/** @type {string[]} */
const skipped = [];
let failed = 0;
const stream = run({ files: [file] });
// A file with no test in it passes as a test of its own name.
const isFile = (/** @type {{ name: string, nesting: number }} */ test) =>
  test.nesting === 0 && path.resolve(test.name) === path.resolve(file);
stream.on('test:pass', (test) => {
  if (isFile(test)) return;
  if (test.skip !== undefined) skipped.push(`${test.name}: ${test.skip === true ? 'skipped' : test.skip}`);
  else if (test.todo === undefined) ran.push(test.name);
});
stream.on('test:fail', () => { failed += 1; });
// Each test's outcome as TAP lines, which Node 18 and 20 both write.
// Node 18's types lack the stream's compose().
const shown = /** @type {import('node:stream').Readable} */ (/** @type {any} */ (stream).compose(tap));
shown.pipe(process.stdout);
await finished(shown);

if (failed > 0) process.exit(1);
if (skipped.length > 0 && ran.length === 0) {
  for (const reason of skipped) console.log(`skipped: ${reason}`);
  process.exit(77);
}
if (skipped.length > 0) {
  console.log(`${file}: ran ${ran.join(', ')} and skipped ${skipped.join(', ')}. One CTest line cannot be both: ` +
    'put the skipped tests in a file of their own.');
  process.exit(1);
}
if (ran.length === 0) {
  console.log(`${file}: no test ran`);
  process.exit(1);
}
