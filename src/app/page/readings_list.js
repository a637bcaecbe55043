// Every reading of a chart in the order a reader meets it (the slots, then
// the grid, the level table and the pyramid), each with its name as the
// engine names it (the shell and the window's tooltip say the same), its
// text, its steps and its place on the 640 by 480 chart.

/**
 * @typedef {{ id: string, name: string, text: string, steps: string[], place: number[] | null }} Reading
 */

// The cells of a table that have steps: headers and empty cells have none.
function tableReadings(key, texts, steps, places, names) {
  const list = [];
  texts.forEach((row, r) => row.forEach((text, c) => {
    const cellSteps = steps?.[r]?.[c] ?? [];
    if (cellSteps.length === 0) return;
    list.push({ id: `${key}-${r}-${c}`, name: names?.[r]?.[c] ?? '', text, steps: cellSteps, place: places?.[key]?.[r]?.[c] ?? null });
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
      name: slot.name,
      text: slot.text,
      steps: slot.steps,
      place: places?.slots?.[key] ?? null,
    }));
  return [
    ...slots,
    ...tableReadings('grid', readings.grid, readings.gridSteps, places, readings.names.grid),
    ...tableReadings('levels', readings.levels, readings.levelsSteps, places, readings.names.levels),
    ...tableReadings('pyramid', readings.pyramid, readings.pyramidSteps, places, readings.names.pyramid),
  ];
}
