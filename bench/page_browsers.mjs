// The browser the page's benchmark drives, through the page tests' session
// layer (tests/app/page/session.mjs): the engine NUMCHART_ENGINE names,
// chromium, firefox or webkit, from Debian's packages. One session, opened
// on the page; every measurement then opens its address in it.
import { engine, openSession } from '../tests/app/page/session.mjs';

export { engine };

export async function openBrowser() {
  const s = await openSession('file', { wait: true });
  return {
    async open(url) {
      await s.open(url);
      return {
        evaluate: (fn, arg) => s.evaluate(fn, arg),
        waitFor: (fn) => s.waitFor(fn),
        async pressEnter(id) {
          await s.focus(`#${id}`);
          await s.press('Enter');
        },
        close: async () => {},
      };
    },
    // The benchmark's pages are its own: what they write to the console is not checked here.
    close: async () => {
      s.problems.length = 0;
      await s.done();
    },
  };
}
