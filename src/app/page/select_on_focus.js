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
  // A press that selects the whole text when it ends, unless it dragged a
  // selection of its own: one that gives the field the focus, or the first
  // one into the untouched text.
  let selectingPress = false;
  field.addEventListener('focus', () => {
    const returning = leftWithPage === field;
    leftWithPage = null;
    if (returning) return;
    untouched = true;
    // The press's end selects; selected now, the press would drag the text.
    if (!selectingPress) selectAll(field);
  });
  field.addEventListener('blur', () => {
    selectingPress = false;
    if (!document.hasFocus()) leftWithPage = field;
  });
  // On-screen keyboards and input methods may type without a key event.
  for (const type of ['keydown', 'input']) field.addEventListener(type, () => { untouched = false; });
  field.addEventListener('pointerdown', () => {
    selectingPress = untouched || document.activeElement !== field;
    // A press on the selected text would drag it away: this one starts
    // from a caret, so that a drag selects.
    if (selectingPress && document.activeElement === field) field.setSelectionRange(field.value.length, field.value.length);
  });
  field.addEventListener('pointercancel', () => { selectingPress = false; });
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
