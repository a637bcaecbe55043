// numchart's WebAssembly module: one chart per render() call, the same in
// Node and in the browser.

export interface RenderOptions {
  /** The day field: at most 2 digits, may be empty. */
  day: string;
  /** The month field: at most 2 digits, may be empty. */
  month: string;
  /** The year field: at most 4 digits, may be empty. */
  year: string;
  /**
   * The person's name as typed (UTF-8, diacritics and all); no name when left
   * out, empty or blanks only. The engine folds it (docs/readings.md) or
   * refuses it: then `nameRefused` is there (true), `messages` says why and no part is made.
   */
  name?: string;
  /** The moment the chart is drawn for, "YYYY-MM-DD HH:MM:SS"; the current local time when left out. */
  now?: string;
  /** The BCP 47 locale whose long time format writes the time of day; the runtime's own when left out. */
  locale?: string;
  /** The outputs to make; svg, sheet, draws and readings when left out (places only when named). The result holds only these. */
  parts?: Array<'svg' | 'sheet' | 'draws' | 'readings' | 'places'>;
  /** false: the SVG without its face and the face's licence, for a page that keeps the face once. */
  fontFace?: boolean;
}

/**
 * A reading's working, from the date to the shown text: arithmetic lines
 * ("2+9+1+2+1+9+7+5 = 36") and named look-ups, in Slovak without diacritics;
 * the last one ends with the shown text after " = " or " -> ". Empty where
 * the text is empty (but for the Chinese sign after the table's last day,
 * whose one step says so), for headers and for a rejected date.
 */
export type Steps = string[];

/**
 * A slot of the chart: its Slovak label as the chart shows it, its name as
 * every surface names the reading, its text ("" where the slot is empty)
 * and its working.
 */
export interface Slot {
  label: string;
  name: string;
  text: string;
  steps: Steps;
}

/** The slots' keys, in the order a reader meets them on the chart. */
export type SlotKey =
  | 'date' | 'time' | 'personality' | 'karmicSum' | 'karma' | 'outerTarot' | 'soulTarot' | 'saturnCross'
  | 'weekday' | 'zodiac' | 'zodiacElement' | 'chineseSign' | 'chineseElement' | 'tree' | 'childhood'
  | 'growingUp' | 'bloom' | 'transformation' | 'cycle1' | 'cycle2' | 'cycle3' | 'cycle4' | 'annualVibration'
  | 'growthTarot' | 'challenges';

/** The slots of a chart with a name only: the name, its number, the vowels', the consonants' and the first name's. */
export type NameSlotKey = 'name' | 'nameNumber' | 'vowelNumber' | 'consonantNumber' | 'firstNameNumber';

/** What a chart shows, as `numchart-render --readings` writes it (docs/readings.md). */
export interface Readings {
  /** The three date fields exactly as typed. */
  date: { day: string; month: string; year: string };
  /** Only with a name: as typed, and its letters as the Sheet holds them ("JANA NOVAKOVA"). */
  name?: { typed: string; letters: string };
  /** 0, or 2 when the date check refused the date, as render()'s status and the exit status. */
  status: 0 | 2;
  /** The date check's texts, in order, as render()'s messages. */
  messages: string[];
  /** The name's slots only with a name. */
  slots: Record<SlotKey, Slot> & Partial<Record<NameSlotKey, Slot>>;
  /** The digit grid: 5 rows of 5 cells. */
  grid: string[][];
  /** The working of each grid cell, rows and cells as in `grid`. */
  gridSteps: Steps[][];
  /** The level table: its header row and a row per level, 6 cells each. */
  levels: string[][];
  /** The working of each level-table cell, rows and cells as in `levels`. */
  levelsSteps: Steps[][];
  /** The pyramid from the outer apex down: rows of 1, 1, 2 and 3 cells. */
  pyramid: string[][];
  /** The working of each pyramid cell, rows and cells as in `pyramid`. */
  pyramidSteps: Steps[][];
  /**
   * What every surface calls each reading of the tables: rows and cells as
   * in `grid`, `levels` and `pyramid` ("" for a header cell), and the names
   * of the grid's and the pyramid's rows.
   */
  names: { grid: string[][]; gridRows: string[]; levels: string[][]; pyramid: string[][]; pyramidRows: string[] };
}

/** A box on the 640 by 480 chart, in its pixels: [x, y, width, height] from the top-left corner. */
export type Place = [number, number, number, number];

/** Where each reading lies on the chart (docs/readings.md); null where it shows nothing, and for headers. */
export interface Places {
  slots: Record<SlotKey, Place | null> & Partial<Record<NameSlotKey, Place | null>>;
  /** Rows and cells as in Readings.grid. */
  grid: Array<Array<Place | null>>;
  /** Rows and cells as in Readings.levels. */
  levels: Array<Array<Place | null>>;
  /** Rows and cells as in Readings.pyramid. */
  pyramid: Array<Array<Place | null>>;
}

/** What render() gives; a part left out of `parts` is missing, and so is every part for a refused name. */
export interface RenderResult {
  /** The chart, 640 by 480, byte for byte what `numchart-render D M Y -o x.svg` writes. */
  svg?: string;
  /** The Sheet, as `--sheet` writes it. */
  sheet?: Uint8Array;
  /** One line per drawn text: x TAB y TAB colour TAB text, as `--draws` writes it. */
  draws?: string;
  /** The readings, as `--readings` writes them (docs/readings.md); parsed when first read. */
  readings?: Readings;
  /** Where each reading lies on the chart, for the readings' hit test; only when asked for in `parts`. */
  places?: Places;
  /** The date check's texts, in order; or the one text that says why the name was refused. */
  messages: string[];
  /** The date field each of the date check's `messages` is about, the one to take the user back to; empty for a refused name. */
  refused: Array<'day' | 'month'>;
  /** 0, or 2 when the date check rejected the date (the outputs are still there) or the name was refused. */
  status: 0 | 2;
  /** Only when the name was refused: nothing was drawn, and `messages` holds the reason (Slovak, naming the character or the limit). */
  nameRefused?: true;
}

/** One person of compare(): the date fields and the name, as render() takes them. */
export interface PairPerson {
  day: string;
  month: string;
  year: string;
  name?: string;
}

export interface CompareOptions {
  left: PairPerson;
  right: PairPerson;
  /** As render()'s: one clock for both charts. */
  now?: string;
  locale?: string;
}

/** A person's readings in a pair: as render()'s, with each compared reading flagged (docs/readings.md). */
export interface PairReadings extends Readings {
  /** `shared` on every slot but the date and the time. */
  slots: Record<SlotKey, Slot & { shared?: boolean }>;
  gridShared: boolean[][];
  levelsShared: boolean[][];
  pyramidShared: boolean[][];
}

export interface CompareResult {
  /** Both charts side by side with their titles, the shared readings outlined, the count: as `numchart-render --compare ... -o x.svg` writes it. */
  svg?: string;
  /** Both people's readings, as `numchart-render --compare ... --readings` writes them. */
  pair?: { people: [PairReadings, PairReadings]; shared: { count: number; of: number } };
  /** The count, then a line per compared reading, the shared ones first, as `numchart-render --compare` prints it. */
  text?: string;
  /** Each person's messages: the date check's texts, or why the name was refused. */
  messages: [string[], string[]];
  /** 2 when either date was rejected or either name refused. */
  status: 0 | 2;
  /** Either name was refused: nothing was made. */
  nameRefused?: true;
}

/** A person written on one line: the name and a whole date, in either order. */
export interface PersonLine {
  /** The name as written, blanks around it dropped; "" when the line holds only a date. */
  name: string;
  /** The date fields as the whole date gives them. */
  day: string;
  month: string;
  year: string;
}

/** The texts of the three date fields, as render() takes them. */
export interface DateFieldTexts {
  day: string;
  month: string;
  year: string;
}

/** A wall-clock reading: month 1 to 12, hours 0 to 23. */
export interface Moment {
  year: number;
  month: number;
  day: number;
  hours: number;
  minutes: number;
  seconds: number;
}

/** A client: a name, the texts of the three date fields and a note. */
export interface Client {
  name: string;
  day: string;
  month: string;
  year: string;
  note: string;
}

/** A row of a client file that was not imported: its line in the file and why (Slovak). */
export interface RefusedRow {
  line: number;
  reason: string;
}

/** What a client file gives. */
export interface ClientImport {
  /** The good rows, checked and tidied, a client that comes twice once. */
  clients: Client[];
  refused: RefusedRow[];
  /** Why the file is no list of clients ("" when it is one); then nothing else is given. */
  fileRefusal: string;
}

/** One client checked by the rules the window and the shell keep. */
export interface CheckedClient {
  /** Tidied (blanks around dropped, the date without leading zeros), or null when refused. */
  client: Client | null;
  /** Why it was refused (Slovak); "" when it was not. */
  refusal: string;
  /** The same for the same client (name folded as search folds it, and the day); "" when refused. */
  key: string;
}

/**
 * The clients' rules, one owner for the window, the shell and the page: CSV
 * (UTF-8, RFC 4180, the header "meno,den,mesiac,rok,poznamka", formula cells
 * with a leading apostrophe) and JSON (an array of objects with those fields).
 */
export interface ClientRules {
  /** Reads a file's text: the good rows, and each refused row with its line and why. */
  read(text: string, format: 'csv' | 'json'): ClientImport;
  /** Writes clients as a file's text (CSV with CR LF line ends). */
  write(clients: Array<Partial<Client>>, format: 'csv' | 'json'): string;
  check(client: Partial<Client>): CheckedClient;
  /** The client kept when the same client comes again in an import: the newer name and note, the kept note where the newer is empty. */
  merge(kept: Partial<Client>, incoming: Partial<Client>): Client;
  /** Keeps the list that search() looks in, until the next index(). */
  index(clients: Array<Partial<Client>>): void;
  /** The places in the indexed list of the clients found: by name, case and diacritics aside ("stur" finds "Štúr"), and by date ("29.12", "1975"). */
  search(query: string): number[];
}

export interface Numchart {
  /**
   * Draws the chart of one date. Throws TypeError or RangeError, naming the
   * argument, for a field, `now` or `locale` it cannot take, and Error when
   * the run itself fails; the module keeps working after any of them.
   */
  render(options: RenderOptions): RenderResult;
  /** Two people side by side, each chart as that person's alone; throws as render() does for an argument it cannot take. */
  compare(options: CompareOptions): CompareResult;
  /** The empty chart, as before the first run: the SVG of a chart without a date's texts. */
  background(options?: { fontFace?: boolean }): string;
  /** The time of day as the chart writes it for `date` in `locale` (the runtime's own when left out). */
  timeOfDay(date: Date, locale?: string): string;
  /**
   * The moment `now` names ("YYYY-MM-DD HH:MM:SS"), read as render() reads
   * it; throws TypeError or RangeError as render() does for a `now` it cannot take.
   */
  readNow(now: string): Moment;
  /**
   * "Jana Nováková 29.12.1975" or "29.12.1975 Jana Nováková" (or only the
   * date) as its name and date fields, the date read as wholeDate() reads
   * it; null when neither end of the line is a whole date. The name is not
   * yet folded: render() does that.
   */
  personLine(text: string, now?: string): PersonLine | null;
  /**
   * The name a saved chart is offered under, without its extension:
   * "numchart-29-12-1975", or with a name "numchart-Jana-Novakova-29-12-1975"
   * (ASCII letters and hyphens; a refused name is left out). Throws as
   * render() does for fields it cannot take.
   */
  fileStem(options: { day: string; month: string; year: string; name?: string }): string;
  /**
   * A date written whole ("29.12.1975", "29. 12. 1975", "29/12/1975",
   * "1975-12-29", "29.12.75"), as the window's fields hold it after a paste:
   * the day and the month without leading zeros, the year as written, except
   * that two digits are the latest such year not after the year of `now`
   * (of the local clock when left out). null when `text` is no whole date
   * that fits the fields. Throws TypeError or RangeError for a `text` that
   * is no string, or a `now` that render() would refuse.
   */
  wholeDate(text: string, now?: string): DateFieldTexts | null;
  /** The clients' rules: reading and writing their files, the check of one, and the search. */
  readonly clients: ClientRules;
  /** The most characters each date field holds. */
  readonly fieldLengths: { readonly day: number; readonly month: number; readonly year: number };
  /** The most characters a name may hold, as the chart shows it (letters, single blanks, hyphens, apostrophes). */
  readonly nameMaxLength: number;
  /** The chart's size in pixels (its SVG's user units). */
  readonly chartSize: { readonly width: number; readonly height: number };
  /** What the window and the page both show and start from. */
  readonly form: FormFacts;
}

export interface FormFacts {
  /** The text on each control, by the window's name of it (the page's id). */
  readonly captions: { readonly [control: string]: string };
  /** The caption of the date check's message boxes. */
  readonly dateCheckCaption: string;
  /** The year field's text when the form opens. */
  readonly defaultYear: string;
  /** The name a chart is offered under when saved, without its extension: "{day}", "{month}" and "{year}" stand for its fields. */
  readonly savedChartStem: string;
  /** The quality of a saved JPEG, 1 to 100. */
  readonly jpegQuality: number;
  /**
   * The formats a chart is saved in, by the extension of its file's name, JPEG
   * first: a format's first row names it (its kind of file, numchart-render's
   * --format value); a later row, with an empty kind, is another spelling of it.
   */
  readonly savedFormats: ReadonlyArray<{ readonly extension: string; readonly kind: string; readonly option: string }>;
}

export interface NumchartSetup {
  /**
   * Where the engine's code is, for numchart-web.mjs, which has none inside:
   * a URL (a data: URL included) of numchart.wasm, compiled while it streams in.
   */
  wasm?: string | URL;
}

/** Rejects when the engine's code cannot be had or compiled. */
export default function createNumchart(setup?: NumchartSetup): Promise<Numchart>;
