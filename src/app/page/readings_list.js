// Every reading of a chart in the order a reader meets it (the slots, then
// the grid, the level table and the pyramid), each with the name the page
// gives it, its text, its steps and its place on the 640 by 480 chart.
import { Texts } from './texts.js';

/**
 * @typedef {{ id: string, name: string, text: string, steps: string[], place: number[] | null }} Reading
 */

// The grid's cells by row: the rising diagonal's sum above; three rows of
// digits, each closed by its sum; the total, the column sums and the
// falling diagonal's sum below.
function gridName(row, column) {
  if (row === 0) return Texts.gridRising;
  if (row === 4) {
    if (column === 0) return Texts.gridTotal;
    if (column === 4) return Texts.gridFalling;
    return Texts.gridColumnSum(column);
  }
  if (column === 4) return Texts.gridRowSum(row);
  // The digits 3, 6, 9 in the top row, down to 1, 4, 7.
  return Texts.gridDigit(3 * (column - 1) + (4 - row));
}

// The level table names its rows and columns itself.
const levelName = (levels) => (row, column) => Texts.levelEntry(levels[row][0], levels[0][column]);

const PyramidNames = [[Texts.pyramidOuterApex], [Texts.pyramidInnerApex], [Texts.pyramidLeft, Texts.pyramidRight],
  [Texts.pyramidMonth, Texts.pyramidDay, Texts.pyramidYear]];

// The cells of a table that have steps: headers and empty cells have none.
function tableReadings(key, texts, steps, places, name) {
  const list = [];
  texts.forEach((row, r) => row.forEach((text, c) => {
    const cellSteps = steps?.[r]?.[c] ?? [];
    if (cellSteps.length === 0) return;
    list.push({ id: `${key}-${r}-${c}`, name: name(r, c), text, steps: cellSteps, place: places?.[key]?.[r]?.[c] ?? null });
  }));
  return list;
}

/**
 * @param {import('./numchart.mjs').Readings} readings
 * @param {import('./numchart.mjs').Places | null} places
 * @returns {Reading[]}
 */
export function readingsList(readings, places) {
  const slots = Object.entries(readings.slots)
    .filter(([, slot]) => slot.steps.length > 0)
    .map(([key, slot]) => ({
      id: key,
      // The cycles share their heading; the time has no label.
      name: key === 'time' ? Texts.timeOfDay : /^cycle\d$/.test(key) ? Texts.cycle(Number(key.slice(5))) : slot.label.replace(/:$/, ''),
      text: slot.text,
      steps: slot.steps,
      place: places?.slots?.[key] ?? null,
    }));
  return [
    ...slots,
    ...tableReadings('grid', readings.grid, readings.gridSteps, places, gridName),
    ...tableReadings('levels', readings.levels, readings.levelsSteps, places, levelName(readings.levels)),
    ...tableReadings('pyramid', readings.pyramid, readings.pyramidSteps, places, (r, c) => PyramidNames[r][c]),
  ];
}
