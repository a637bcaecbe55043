// A whole date in one text, as people copy it from a message or a document
// and as the window reads it: "29.12.1975", "29. 12. 1975", "29/12/1975",
// "29 12 1975", "1975-12-29". Three runs of digits that fit the fields, day
// first, or year first when it has four digits and the last run at most two;
// between them the same separator twice: blanks, or one '.', '/' or '-'
// with blanks on either side. Blanks around the whole do not count.

const Blank = '[ \\t\\r\\n\\u00a0]';
const Separator = `(?:${Blank}*([./-])${Blank}*|${Blank}+)`;
const Runs = new RegExp(`^${Blank}*(\\d+)${Separator}(\\d+)${Separator}(\\d+)${Blank}*$`);

// The day, month and year texts of `text` as written, or null where it is
// no whole date that fits the fields: `lengths` are the fields' lengths.
/** @param {string} text @param {number[]} lengths @returns {string[] | null} */
export function wholeDate(text, lengths) {
  const match = Runs.exec(text);
  if (!match || (match[2] ?? ' ') !== (match[4] ?? ' ')) return null;
  const [first, middle, last] = [match[1], match[3], match[5]];
  const fields = first.length === 4 && last.length <= 2 ? [last, middle, first] : [first, middle, last];
  return fields.every((field, index) => field.length <= lengths[index]) ? fields : null;
}
