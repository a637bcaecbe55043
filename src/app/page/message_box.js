// The window's message box: a modal dialog with a caption, a text and an OK
// button. Boxes come one after the other; each resolves when it is closed
// and gives the focus back to where it was.
import { Texts } from './texts.js';

let queue = Promise.resolve();
let open = 0;

export function boxOpen() {
  return open > 0;
}

// While boxes stand or wait, the page says so on its root element
// (data-boxes), for those who drive it from outside.
function count(change) {
  open += change;
  if (open > 0) document.documentElement.dataset.boxes = String(open);
  else delete document.documentElement.dataset.boxes;
}

// A box that the browser refuses to open is skipped (showNow). Any other
// failure reaches the one who asked for the box, and the boxes after it
// still come.
export function showBox(text, caption) {
  count(+1);
  const shown = queue.then(() => showNow(text, caption)).finally(() => count(-1));
  queue = shown.catch(() => {});
  return shown;
}

// showModal refuses a dialog it cannot show as modal (already open, or out
// of the document) with an InvalidStateError.
const refused = (error) => error instanceof DOMException && error.name === 'InvalidStateError';

// A box asked for while the focus moves (a field being left) opens once the
// focus has landed, so that it gives the focus back to where it went.
const settled = () => new Promise((resolve) => setTimeout(resolve));

async function showNow(text, caption) {
  await settled();
  const dialog = /** @type {HTMLDialogElement} */ (document.getElementById('box'));
  document.getElementById('boxCaption').textContent = caption;
  document.getElementById('boxText').textContent = text;
  const ok = document.getElementById('boxOk');
  ok.textContent = Texts.ok;
  // A click anywhere in the box (or beside it) leaves OK as the box's control.
  dialog.onfocus = () => ok.focus();
  const back = document.activeElement;
  return new Promise((resolve) => {
    dialog.addEventListener(
      'close',
      () => {
        if (back instanceof HTMLElement && back.isConnected && !back.closest('[hidden]')) back.focus();
        resolve();
      },
      { once: true },
    );
    try {
      dialog.showModal();
    } catch (error) {
      if (!refused(error)) throw error;
      resolve();
      return;
    }
    ok.focus();
  });
}
