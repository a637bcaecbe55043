// An X server of the session's own for the WebKit browser, on a display it
// picks itself, and the one step a server without a window manager lacks.
import { execFile, spawn } from 'node:child_process';

/**
 * A program's run to its end; its standard output.
 * @param {string} command
 * @param {string[]} args
 * @param {NodeJS.ProcessEnv} env
 * @returns {Promise<string>}
 */
export function run(command, args, env) {
  return new Promise((resolve, reject) => {
    execFile(command, args, { env }, (error, stdout) => (error ? reject(error) : resolve(stdout)));
  });
}

// An X server without a window manager focuses no window by itself.
/**
 * @param {string} name
 * @param {string} display
 */
export const focusWindow = (name, display) =>
  run('xdotool', ['search', '--sync', '--onlyvisible', '--class', name, 'windowfocus', '--sync'], { ...process.env, DISPLAY: display });

/** @returns {Promise<{ display: string, stop: () => Promise<void> }>} */
export async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const stop = () => new Promise((/** @type {(value?: unknown) => void} */ resolve) => {
    if (xvfb.pid === undefined || xvfb.exitCode !== null || xvfb.signalCode !== null) return resolve();
    xvfb.once('exit', resolve);
    xvfb.kill();
  }).then(() => {});
  const said = /** @type {import('node:stream').Readable} */ (xvfb.stdio[3]);
  try {
    const display = await new Promise((/** @type {(value: string) => void} */ resolve, reject) => {
      let text = '';
      said.on('data', (data) => {
        text += data;
        if (text.includes('\n')) resolve(`:${text.trim()}`);
      });
      xvfb.once('error', reject);
      xvfb.once('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
    });
    return { display, stop };
  } catch (error) {
    await stop();
    throw error;
  }
}
