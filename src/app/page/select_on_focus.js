// A date field that gets the focus has its whole text selected, whatever
// gave it the focus (a key, the page itself, a click, a tap), so that what
// is typed replaces the prefilled text: on a phone there is no other easy
// way to replace it.

// The field that had the focus when the page lost it (another window or
// tab): coming back to it is no new entry into it, and keeps its caret.
/** @type {HTMLInputElement | null} */
let leftWithPage = null;

// By its range rather than select(), which Safari on iOS ignores in a
// field that a tap has just focused.
/** @param {HTMLInputElement} field */
const selectAll = (field) => field.setSelectionRange(0, field.value.length);

/** @param {HTMLInputElement} field */
export function focusWhole(field) {
  field.focus({ preventScroll: true });
  selectAll(field);
}

/** @param {HTMLInputElement} field */
export function selectOnFocus(field) {
  // The text selected by the focus and not yet touched: the first press
  // into the field keeps it selected, as an address bar's first click does;
  // a later press places the caret.
  let untouched = false;
  field.addEventListener('focus', () => {
    const returning = leftWithPage === field;
    leftWithPage = null;
    if (returning) return;
    selectAll(field);
    untouched = true;
  });
  field.addEventListener('blur', () => {
    if (!document.hasFocus()) leftWithPage = field;
  });
  // On-screen keyboards and input methods may type without a key event.
  for (const type of ['keydown', 'input']) field.addEventListener(type, () => { untouched = false; });
  // A press places the caret when it starts, or, pressed on the selected
  // text, when it ends: the whole text is kept selected as the press ends,
  // unless it dragged a selection of its own.
  let selectingPress = false;
  field.addEventListener('pointerdown', () => {
    selectingPress = untouched || document.activeElement !== field;
  });
  field.addEventListener('mouseup', (event) => {
    if (!selectingPress) return;
    selectingPress = false;
    untouched = false;
    const { selectionStart: start, selectionEnd: end } = field;
    if (start !== end && (start !== 0 || end !== field.value.length)) return;
    event.preventDefault();
    selectAll(field);
  });
}

// Any other element getting the focus ends a return to the page.
document.addEventListener('focusin', (event) => {
  if (event.target !== leftWithPage) leftWithPage = null;
});
