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

// A box that cannot open (showModal throws) is skipped: the boxes after it
// still come.
export function showBox(text, caption) {
  count(+1);
  queue = queue.then(() => showNow(text, caption)).catch(() => {}).finally(() => count(-1));
  return queue;
}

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
    dialog.showModal();
    ok.focus();
  });
}
