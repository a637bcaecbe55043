// A whole date in one text, as people copy it from a message or a document:
// "29.12.1975", "29. 12. 1975", "29/12/1975", "29-12-1975", "29 12 1975"
// (day first), or "1975-12-29", "1975/12/29" (year first, four digits).
// One separator throughout, blanks after it allowed, a closing dot allowed.

const DayFirst = /^(\d+)([./ -]) *(\d+)\2 *(\d+)\.?$/;
const YearFirst = /^(\d{4})([./-]) *(\d+)\2 *(\d+)$/;

// The day, month and year texts of `text`, or null where it is no whole
// date that fits the fields: `lengths` are the fields' lengths.
/** @param {string} text @param {number[]} lengths @returns {string[] | null} */
export function wholeDate(text, lengths) {
  const trimmed = text.trim();
  const year = YearFirst.exec(trimmed);
  const day = year ? null : DayFirst.exec(trimmed);
  const parts = year ? [year[4], year[3], year[1]] : day ? [day[1], day[3], day[4]] : null;
  if (!parts || parts.some((part, index) => part.length > lengths[index])) return null;
  return parts;
}
