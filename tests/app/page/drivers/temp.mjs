// Folders of the session's own (profiles, page copies, a test's work) under
// the system's temporary folder.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

/** @param {string} name */
export function tempDir(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `numchart-page-${name}-`));
}
