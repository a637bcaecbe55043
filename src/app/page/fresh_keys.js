// The key that drew a chart never takes it away. Enter in the year field
// draws the chart and the focus moves to "Novy vypocet": a second Enter of
// a quick double press, or the repeats of an Enter held down, would press
// it. That button takes only a key press that began once the chart had
// stood for a double press's time; a click is always taken.

// The desktops' usual double-click time.
const DoublePressMs = 500;

// When each key held down now began, by its code.
/** @type {Map<string, number>} */
const heldSince = new Map();
let shownAt = Infinity;
let settleTimer = 0;
// The last key press on the button was refused: the click it makes goes too.
let refusedPress = false;

// The chart row has just come up, the focus on the button. Once a key press may use it, the page
// says so on its root element (data-chart-settled), for those who drive it
// from outside.
export function chartRowShown() {
  shownAt = performance.now();
  delete document.documentElement.dataset.chartSettled;
  clearTimeout(settleTimer);
  settleTimer = window.setTimeout(() => { document.documentElement.dataset.chartSettled = ''; }, DoublePressMs);
}

/** @param {KeyboardEvent} event */
const fresh = (event) => (heldSince.get(event.code) ?? event.timeStamp) - shownAt >= DoublePressMs;

/** @param {HTMLElement} button */
export function guardFocusedOnChart(button) {
  addEventListener('keydown', (event) => {
    if (!heldSince.has(event.code)) heldSince.set(event.code, event.timeStamp);
  }, true);
  addEventListener('keyup', (event) => { heldSince.delete(event.code); }, true);
  // A key released in another window is never seen.
  addEventListener('blur', () => heldSince.clear());
  const activates = (/** @type {KeyboardEvent} */ event) => event.key === 'Enter' || event.key === ' ';
  button.addEventListener('keydown', (event) => {
    if (!activates(event)) return;
    refusedPress = event.repeat || !fresh(event);
    if (refusedPress) event.preventDefault();
  }, true);
  // A blank presses a button as it is released.
  button.addEventListener('keyup', (event) => {
    if (!activates(event) || !refusedPress) return;
    event.preventDefault();
    // Its click, if any, comes before this.
    setTimeout(() => { refusedPress = false; });
  }, true);
  button.addEventListener('click', (event) => {
    // A key's click has no pointer behind it (detail 0).
    if (event.detail !== 0 || !refusedPress) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
  button.addEventListener('pointerdown', () => { refusedPress = false; }, true);
}
