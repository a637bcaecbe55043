
// The module's JavaScript face: checks the arguments, works out the chart's
// clock, and hands the date to the engine above, one chart per call.

// The date fields, in the order the engine takes them; their lengths, the
// parts the engine keeps after a call (their names, places and forms) and
// the chart's size come from the engine's facts (module_api.cpp).
const FIELD_NAMES = ['day', 'month', 'year'];

function describe(value) {
  if (value === null || value === undefined) return String(value);
  if (Array.isArray(value)) return 'an array';
  if (typeof value === 'string') return `'${value}'`;
  return typeof value === 'object' ? 'an object' : `a ${typeof value}`;
}

function checkField(options, name, maxLength) {
  const value = options[name];
  if (typeof value !== 'string') {
    throw new TypeError(`${name} must be a string of at most ${maxLength} digits, not ${describe(value)}`);
  }
  if (value.length > maxLength) throw new RangeError(`${name} holds at most ${maxLength} digits, not '${value}'`);
  if (!/^[0-9]*$/.test(value)) throw new RangeError(`${name} holds only the digits 0 to 9, not '${value}'`);
  return value;
}

// The name is passed through as typed: the engine folds it, or refuses it.
function checkName(name) {
  if (name === undefined) return '';
  if (typeof name !== 'string') throw new TypeError(`name must be a string, not ${describe(name)}`);
  if (name.includes('\0')) throw new RangeError('name holds no NUL character');
  return name;
}

// Asking Intl about a locale takes longer than drawing a chart: each answer is kept.
const canonicalLocales = new Map();

function checkLocale(locale) {
  if (locale === undefined) return undefined;
  if (typeof locale !== 'string') throw new TypeError(`locale must be a BCP 47 language tag, not ${describe(locale)}`);
  if (!canonicalLocales.has(locale)) {
    try {
      canonicalLocales.set(locale, Intl.getCanonicalLocales(locale)[0]);
    } catch {
      throw new RangeError(`locale must be a BCP 47 language tag, not '${locale}'`);
    }
  }
  return canonicalLocales.get(locale);
}

// The locale's long time format as the engine takes it (module_api.cpp):
// the fields with their widths, the AM/PM marker and the literal text
// between them, the zone left out, and the locale's own markers. The engine
// writes the time of day from it by the window's rule.
function readTimeFormat(locale) {
  const format = new Intl.DateTimeFormat(locale, { timeStyle: 'long', timeZone: 'UTC' });
  const at = (hours) => format.formatToParts(new Date(Date.UTC(2000, 0, 1, hours, 2, 3)));
  const morning = at(1);
  const evening = at(13);
  const marker = (parts) => parts.find((p) => p.type === 'dayPeriod')?.value ?? '';
  const pieces = morning.filter(({ type }) => type !== 'timeZoneName').map(({ type, value }) => {
    switch (type) {
      case 'hour':
      case 'minute':
      case 'second':
        return { kind: type, width: value.length };
      case 'dayPeriod':
        return { kind: 'marker' };
      case 'literal':
        return { kind: 'literal', text: value };
      default:
        return { kind: 'unwritable' };
    }
  });
  const twelveHour = pieces.some((p) => p.kind === 'marker');
  return JSON.stringify({ twelveHour, am: marker(morning), pm: marker(evening), pieces });
}

// Asking Intl for a format takes longer than drawing a chart: each format is kept.
const timeFormats = new Map();

function timeFormatOf(locale) {
  const key = locale ?? '';
  if (!timeFormats.has(key)) timeFormats.set(key, readTimeFormat(locale));
  return timeFormats.get(key);
}

function checkDate(date) {
  if (!(date instanceof Date)) throw new TypeError(`date must be a Date, not ${describe(date)}`);
  if (Number.isNaN(date.getTime())) throw new RangeError('date must be a valid Date, not an invalid one');
  return date;
}

const isPlainObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

function checkOptions(options) {
  if (!isPlainObject(options)) {
    throw new TypeError(`render takes an object { day, month, year, name?, now?, locale? }, not ${describe(options)}`);
  }
}

// outputs: the parts a caller may ask for; byDefault: those made unless asked for less.
function checkParts(parts, outputs, byDefault) {
  if (parts === undefined) return byDefault;
  if (!Array.isArray(parts)) throw new TypeError(`parts must be an array of ${outputs.join(', ')}, not ${describe(parts)}`);
  for (const part of parts) {
    if (!outputs.includes(part)) throw new RangeError(`parts holds only ${outputs.join(', ')}, not ${describe(part)}`);
  }
  return parts;
}

function checkFontFace(fontFace) {
  if (fontFace !== undefined && typeof fontFace !== 'boolean') {
    throw new TypeError(`fontFace must be true or false, not ${describe(fontFace)}`);
  }
  return fontFace !== false;
}

// The engine's settings for where its code comes from: by default the wasm
// inside this file; with setup.wasm (a URL, a data: URL included), compiled
// while it streams in, off the page's main thread. A server that sends
// another type than application/wasm still gets it compiled, whole.
function engineSettings(setup, failed) {
  if (setup === undefined) return {};
  if (!isPlainObject(setup)) throw new TypeError(`createNumchart takes an object { wasm? }, not ${describe(setup)}`);
  if (setup.wasm === undefined) return {};
  const url = String(setup.wasm);
  return {
    instantiateWasm(imports, receive) {
      WebAssembly.instantiateStreaming(fetch(url), imports)
        .catch(() => fetch(url).then((response) => {
          if (!response.ok) throw new Error(`numchart: ${url}: ${response.status}`);
          return response.arrayBuffer();
        }).then((bytes) => WebAssembly.instantiate(bytes, imports)))
        .then(({ instance, module }) => receive(instance, module), failed);
      return {};
    },
  };
}

export default async function createNumchart(setup) {
  // The engine's runtime waits for its code for ever when the code cannot
  // be had: the failure ends the wait.
  let failed;
  const failure = new Promise((_, reject) => { failed = reject; });
  return numchartOn(await Promise.race([createNumchartEngine(engineSettings(setup, failed)), failure]));
}

function numchartOn(engine) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const cString = (pointer) => decoder.decode(engine.HEAPU8.subarray(pointer, engine.HEAPU8.indexOf(0, pointer)));
  const facts = JSON.parse(cString(engine._numchart_facts()));
  const PART = Object.fromEntries(facts.parts.map(({ name }, i) => [name, i]));
  const OUTPUTS = facts.parts.filter(({ form }) => form !== '').map(({ name }) => name);
  const MADE_BY_DEFAULT = facts.parts.filter(({ madeByDefault }) => madeByDefault).map(({ name }) => name);
  const FIELDS = FIELD_NAMES.map((name) => [name, facts.fieldLengths[name]]);

  const partOf = (part) => {
    const pointer = engine._numchart_part(part);
    return engine.HEAPU8.subarray(pointer, pointer + engine._numchart_part_size(part));
  };
  // A copy only where the caller keeps bytes: copying out of the engine's
  // memory is slow in browsers, and the texts are decoded from it directly.
  const bytesOf = (part) => partOf(part).slice();
  const textOf = (part) => decoder.decode(partOf(part));
  // How render() hands a part over, by its form. JSON is parsed when first
  // read: a page reads the readings after the chart is painted.
  const handOver = {
    text: (result, name) => { result[name] = textOf(PART[name]); },
    bytes: (result, name) => { result[name] = bytesOf(PART[name]); },
    json: (result, name) => {
      const json = textOf(PART[name]);
      let value;
      Object.defineProperty(result, name, { enumerable: true, get: () => (value ??= JSON.parse(json)) });
    },
  };

  // Calls the engine with its string arguments copied in, and frees them again.
  const withTexts = (texts, call) => {
    const pointers = texts.map((text) => {
      const bytes = encoder.encode(text);
      const pointer = engine._malloc(bytes.length + 1);
      engine.HEAPU8.set(bytes, pointer);
      engine.HEAPU8[pointer + bytes.length] = 0;
      return pointer;
    });
    try {
      return call(...pointers);
    } finally {
      pointers.forEach((p) => engine._free(p));
    }
  };

  const clockText = (clock, locale) => withTexts([timeFormatOf(locale)],
    (format) => cString(engine._numchart_time_of_day(format, clock.hours, clock.minutes, clock.seconds)));

  // "YYYY-MM-DD HH:MM:SS", read by the engine's parser as the command line's --now is.
  const parseNow = (now) => {
    if (typeof now !== 'string') throw new TypeError(`now must be a string "YYYY-MM-DD HH:MM:SS", not ${describe(now)}`);
    const fields = engine._malloc(6 * 4);
    try {
      const size = encoder.encode(now).length;
      if (!withTexts([now], (text) => engine._numchart_parse_now(text, size, fields))) {
        throw new RangeError(`now must be a time "YYYY-MM-DD HH:MM:SS", not '${now}'`);
      }
      const [year, month, day, hours, minutes, seconds] = engine.HEAP32.subarray(fields / 4, fields / 4 + 6);
      return { year, month, day, hours, minutes, seconds };
    } finally {
      engine._free(fields);
    }
  };

  // The clock a chart is drawn for: `now`, or the local time.
  const clockOf = (now) => {
    if (now !== undefined) return parseNow(now);
    const date = new Date();
    return { year: date.getFullYear(), hours: date.getHours(), minutes: date.getMinutes(), seconds: date.getSeconds() };
  };

  // Calls the engine with one text copied in (pointer and size in bytes).
  const withBytes = (text, call) => {
    const bytes = encoder.encode(text);
    const pointer = engine._malloc(bytes.length + 1);
    engine.HEAPU8.set(bytes, pointer);
    try {
      return call(pointer, bytes.length);
    } finally {
      engine._free(pointer);
    }
  };
  const clientFormat = (format) => {
    if (format !== 'csv' && format !== 'json') throw new RangeError(`format is 'csv' or 'json', not ${describe(format)}`);
    return format === 'json' ? 1 : 0;
  };
  const clientFields = ['name', 'day', 'month', 'year', 'note'];
  const checkClient = (client, what) => {
    if (!isPlainObject(client)) throw new TypeError(`${what} must be an object { name, day, month, year, note }, not ${describe(client)}`);
    const fields = {};
    for (const field of clientFields) {
      const value = client[field] ?? '';
      if (typeof value !== 'string') throw new TypeError(`${what}.${field} must be a string, not ${describe(value)}`);
      fields[field] = value;
    }
    return fields;
  };
  const checkClients = (clients) => {
    if (!Array.isArray(clients)) throw new TypeError(`clients must be an array, not ${describe(clients)}`);
    return clients.map((client, i) => checkClient(client, `clients[${i}]`));
  };
  const checkText = (text, what) => {
    if (typeof text !== 'string') throw new TypeError(`${what} must be a string, not ${describe(text)}`);
    return text;
  };

  // The clients' rules, the same as the window's and the shell's.
  const clients = {
    read(text, format) {
      const kind = clientFormat(format);
      return JSON.parse(withBytes(checkText(text, 'text'), (pointer, size) => cString(engine._numchart_clients_read(pointer, size, kind))));
    },
    write(list, format) {
      const kind = clientFormat(format);
      return withBytes(JSON.stringify(checkClients(list)), (pointer, size) => cString(engine._numchart_clients_write(pointer, size, kind)));
    },
    check(client) {
      return JSON.parse(withBytes(JSON.stringify(checkClient(client, 'client')), (pointer, size) => cString(engine._numchart_client_check(pointer, size))));
    },
    // The client kept when the same client comes again in an import.
    merge(kept, incoming) {
      const pair = [checkClient(kept, 'kept'), checkClient(incoming, 'incoming')];
      return JSON.parse(withBytes(JSON.stringify(pair), (pointer, size) => cString(engine._numchart_client_merge(pointer, size))));
    },
    // The list a search looks in, kept by the engine until the next index().
    index(list) {
      withBytes(JSON.stringify(checkClients(list)), (pointer, size) => engine._numchart_clients_index(pointer, size));
    },
    search(query) {
      const count = withBytes(checkText(query, 'query'), (pointer, size) => engine._numchart_clients_search(pointer, size));
      const at = engine._numchart_clients_found() / 4;
      return Array.from(engine.HEAP32.subarray(at, at + count));
    },
  };

  return {
    render(options) {
      checkOptions(options);
      const [day, month, year] = FIELDS.map(([name, maxLength]) => checkField(options, name, maxLength));
      const name = checkName(options.name);
      const locale = checkLocale(options.locale);
      const clock = clockOf(options.now);
      const parts = checkParts(options.parts, OUTPUTS, MADE_BY_DEFAULT);
      const fontFace = checkFontFace(options.fontFace);
      const timeOfDay = clockText(clock, locale);
      const wanted = parts.reduce((bits, part) => bits | (1 << PART[part]), fontFace ? 0 : facts.faceLeft);
      const status = withTexts([day, month, year, name, timeOfDay], (...texts) => engine._numchart_render(...texts, clock.year, wanted));
      if (status === facts.statusFailed) throw new Error(`numchart: ${textOf(PART.error)}`);
      const nameRefused = status === facts.statusNameRefused;
      const result = {};
      if (!nameRefused) {
        for (const { name: part, form } of facts.parts) {
          if (parts.includes(part)) handOver[form](result, part);
        }
      }
      const lines = (text) => (text === '' ? [] : text.slice(0, -1).split('\n'));
      result.messages = lines(textOf(PART.messages));
      result.refused = lines(textOf(PART.refused));
      result.status = nameRefused ? facts.statusRejected : status;
      if (nameRefused) result.nameRefused = true;
      return result;
    },

    // Two people, each drawn as alone with the same clock: the pair's SVG,
    // its readings with each shared one flagged, and as text.
    compare(options) {
      if (!isPlainObject(options) || !isPlainObject(options.left) || !isPlainObject(options.right)) {
        throw new TypeError(`compare takes an object { left, right, now?, locale? }, not ${describe(options)}`);
      }
      const people = [options.left, options.right].map((person) => [
        ...FIELDS.map(([name, maxLength]) => checkField(person, name, maxLength)), checkName(person.name)]);
      const clock = clockOf(options.now);
      const timeOfDay = clockText(clock, checkLocale(options.locale));
      const status = withTexts([...people[0], ...people[1], timeOfDay], (...texts) => engine._numchart_compare(...texts, clock.year));
      if (status === facts.statusFailed) throw new Error(`numchart: ${textOf(PART.error)}`);
      const lines = textOf(PART.messages);
      const messages = [[], []];
      for (const line of lines === '' ? [] : lines.slice(0, -1).split('\n')) messages[Number(line[0]) - 1].push(line.slice(2));
      const result = { messages, status: status === facts.statusNameRefused ? facts.statusRejected : status };
      if (status === facts.statusNameRefused) {
        result.nameRefused = true;
        return result;
      }
      result.svg = textOf(PART.svg);
      result.pair = JSON.parse(textOf(PART.pair));
      result.text = textOf(PART.pairText);
      return result;
    },

    background(options = {}) {
      if (!isPlainObject(options)) throw new TypeError(`background takes an object { fontFace? }, not ${describe(options)}`);
      engine._numchart_background(checkFontFace(options.fontFace) ? 0 : facts.faceLeft);
      return textOf(PART.svg);
    },

    timeOfDay(date, locale) {
      checkDate(date);
      return clockText({ hours: date.getHours(), minutes: date.getMinutes(), seconds: date.getSeconds() }, checkLocale(locale));
    },

    readNow(now) {
      return parseNow(now);
    },

    // The name a saved chart is offered under, without its extension.
    fileStem(options) {
      if (!isPlainObject(options)) throw new TypeError(`fileStem takes an object { day, month, year, name? }, not ${describe(options)}`);
      const [day, month, year] = FIELDS.map(([field, maxLength]) => checkField(options, field, maxLength));
      const name = checkName(options.name);
      return withTexts([day, month, year, name], (...texts) => cString(engine._numchart_file_stem(...texts)));
    },

    // A name and a whole date on one line, in either order.
    personLine(text, now) {
      if (typeof text !== 'string') throw new TypeError(`personLine takes a string, not ${describe(text)}`);
      const thisYear = now === undefined ? new Date().getFullYear() : parseNow(now).year;
      const size = encoder.encode(text).length;
      return JSON.parse(withTexts([text], (pointer) => cString(engine._numchart_person_line(pointer, size, thisYear))));
    },

    // A date written whole, as the window's paste reads it; its two-digit
    // year in the year of `now`, or of the local clock.
    wholeDate(text, now) {
      if (typeof text !== 'string') throw new TypeError(`text must be a string, not ${describe(text)}`);
      const thisYear = now === undefined ? new Date().getFullYear() : parseNow(now).year;
      const size = encoder.encode(text).length;
      if (!withTexts([text], (pointer) => engine._numchart_whole_date(pointer, size, thisYear))) return null;
      const [day, month, year] = textOf(PART.wholeDate).split('\n');
      return { day, month, year };
    },

    clients,

    fieldLengths: { ...facts.fieldLengths },
    nameMaxLength: facts.nameMaxLength,
    chartSize: { ...facts.chartSize },
    form: { ...facts.form, captions: { ...facts.form.captions } },
  };
}
