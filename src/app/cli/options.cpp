/*
 * Turns the command line into an Options value or an error text. One table of rows feeds both Qt's
 * parser and the help, and after parsing ReadOptions hands over to one reader per mode: clients,
 * compare, batch or a single chart. The readers fill the same Options and return an empty text for
 * success. Their order matters: --now comes before the dates, since two-digit years depend on it,
 * and --scale and --page-size come last, since they depend on the output format the mode has
 * settled.
 */
#include "app/cli/options.h"

#include <QCommandLineParser>
#include <QDate>

#include "app/cli/output_file.h"
#include "clients/client_file.h"
#include "run/calculation_run.h"
#include "run/person_line.h"
#include "run/whole_date.h"

namespace numchart::cli {

namespace {

// Shown by both --help and the short usage text. It is written by hand, apart from the option
// table, so a new option must be added here as well to appear in these lines.
const char* const kUsageLines =
    "Usage: numchart-render DAY MONTH YEAR [--name NAME] [--sheet FILE] [--draws FILE] [--readings FILE] [--explain] [-o FILE] "
    "[--now \"YYYY-MM-DD HH:MM:SS\"] [--scale N] [--page-size A4|Letter|A5]\n"
    "   or: numchart-render DATE [options as above]\n"
    "   or: numchart-render --compare \"DATE [NAME]\" \"DATE [NAME]\" [-o FILE] [--readings FILE] [--now ...] "
    "[--scale N] [--page-size A4|Letter|A5]\n"
    "   or: numchart-render --batch FILE --output-dir DIR [--format jpg|png|pdf|svg|json] [--scale N] "
    "[--page-size A4|Letter|A5] [--now ...] [--quiet]\n"
    "   or: numchart-render --clients-list | --clients-export FILE | --clients-import FILE\n";

}  // namespace

namespace {

// Inclusive: at 8 the picture has 5120 by 3840 pixels. The help text takes the number from here,
// so it stays in step with the check.
constexpr double kLargestScale = 8;

// What an option's value is: none, a text read by its own rule, or the name
// of a file or a folder, which may not be empty.
enum class OptionValue { None, Text, Name };

// One option of numchart-render: its names (the short one first), the name
// of its value in --help, and its help, a line of --help per '\n'. The parser
// and --help both read this table, in this order; a new option is one more
// row, read by its long name.
struct OptionRow {
  // The long name has to be last: LongName, CheckValues and the error messages take it from there.
  QStringList names;
  OptionValue value;
  // Empty for an option without a value, where OptionHelp does not print it.
  const char* valueName;
  QString help;
};

// Built at the first call and shared from then on. Nothing wraps the help texts, so each '\n' in
// them is placed by hand to keep the lines short.
const QList<OptionRow>& OptionRows() {
  static const QList<OptionRow> rows = {
      {{"name"}, OptionValue::Text, "NAME",
       QStringLiteral("the person's name (letters of the Latin alphabet, with\n"
                      "or without diacritics, blanks, hyphens, apostrophes;\n"
                      "at most %1 characters): its numbers join the chart")
           .arg(kNameMaxLength)},
      {{"o", "output"}, OptionValue::Name, "FILE",
       "write the chart: JPEG for .jpg, .jpeg or a name without\n"
       "extension, PNG for .png, the printed page as PDF for\n"
       ".pdf, the chart alone as SVG (640 by 480) for .svg;\n"
       "any other extension is a usage error"},
      {{"scale"}, OptionValue::Text, "N",
       QStringLiteral("PNG and JPEG at N times 640 by 480, drawn as vectors\n"
                      "(a number above 0, at most %1; default 1)")
           .arg(kLargestScale)},
      {{"page-size"}, OptionValue::Text, "SIZE", "page of the PDF: A4 (default), Letter or A5"},
      {{"sheet"}, OptionValue::Name, "FILE", "write the calculation sheet, byte for byte"},
      {{"draws"}, OptionValue::Name, "FILE", "write the drawn texts: x TAB y TAB colour TAB text"},
      {{"readings"}, OptionValue::Name, "FILE",
       "write what the chart shows as JSON: every slot with its\n"
       "label, text and working, the grid, the level table,\n"
       "the pyramid, each cell with its working; the status\n"
       "and the date check's messages"},
      {{"explain"}, OptionValue::None, "",
       "print how every reading on the chart came to be, one\n"
       "block per reading, to standard output (so not with\n"
       "--readings -)"},
      {{"now"}, OptionValue::Text, "TIME", "draw for this moment (\"YYYY-MM-DD HH:MM:SS\") instead of now"},
      {{"batch"}, OptionValue::Name, "FILE",
       "render every date of FILE (one \"DAY MONTH YEAR\" or\n"
       "\"DAY.MONTH.YEAR\" a line, a name after it as in\n"
       "\"29.12.1975 Jana Novakova\"; blank lines and # comments skipped),\n"
       "or every client of a file that --clients-export wrote as CSV"},
      {{"d", "output-dir"}, OptionValue::Name, "DIR",
       "where the batch charts go, named LINE_DAY-MONTH-YEAR.jpg,\n"
       "or LINE_DAY-MONTH-YEAR_NAME.jpg with a name"},
      {{"format"}, OptionValue::Text, "FORMAT",
       "format of the batch charts: jpg (default), png, pdf, svg,\n"
       "or json for the readings of each date"},
      {{"compare"}, OptionValue::None, "",
       "two people side by side, each given as one argument as\n"
       "a batch line holds it (\"29.12.1975 Jana Novakova\");\n"
       "-o .pdf writes one landscape page, .svg both charts,\n"
       ".png or .jpg a picture; --readings both charts'\n"
       "readings with each shared one flagged; without them\n"
       "the shared readings first, as text"},
      {{"q", "quiet"}, OptionValue::None, "", "no progress line in batch mode"},
      {{"clients-list"}, OptionValue::None, "",
       "list the clients kept on this computer, one a line:\n"
       "name, date and note separated by tabs, in Slovak order"},
      {{"clients-export"}, OptionValue::Name, "FILE",
       "write the clients kept on this computer to FILE: CSV\n"
       "for .csv or -, JSON for .json"},
      {{"clients-import"}, OptionValue::Name, "FILE",
       "add the clients of FILE (CSV for .csv or -, JSON for\n"
       ".json) to those kept; a client kept already is updated"},
      {{"h", "help"}, OptionValue::None, "", "show this text"},
      {{"version"}, OptionValue::None, "", "show the version"},
  };
  return rows;
}

// "  -o, --output FILE", its help from the 25th column on, and each further
// line of its help there too.
QString OptionHelp(const OptionRow& row) {
  constexpr qsizetype kHelpColumn = 24;
  QStringList names;
  // A name of one character gets a single dash, a longer one two.
  for (const QString& name : row.names) names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  QString left = QStringLiteral("  ") + names.join(QStringLiteral(", "));
  if (row.value != OptionValue::None) left += QLatin1Char(' ') + QLatin1String(row.valueName);
  const QString indent(kHelpColumn, QLatin1Char(' '));
  // At least two blanks separate the names from the help. "  -o, --output FILE" has 19 characters
  // and is padded to 24. "  --clients-export FILE" has 23, too many for that, so it gets two
  // blanks and its first help line begins one column further right than the others.
  QString text = left.size() + 2 <= kHelpColumn ? left.leftJustified(kHelpColumn) : left + QStringLiteral("  ");
  // The row is const and replace changes its text in place, so it works on a copy.
  text += QString(row.help).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent) + QLatin1Char('\n');
  return text;
}

}  // namespace

// Joins the usage lines, the explanation, the options in table order and the closing notes. The
// field limits are filled in from the constants that CheckFieldLengths uses, so the text and the
// check agree.
QString UsageText() {
  QString options;
  for (const OptionRow& row : OptionRows()) options += OptionHelp(row);
  // The three arg calls apply to the first literal alone. The options are joined on afterwards, so
  // a percent sign in a help text is not mistaken for a place marker.
  return QLatin1String(kUsageLines) +
         QStringLiteral(
             "\n"
             "Draws the numerology chart of a date of birth without a window.\n"
             "DAY, MONTH and YEAR are the texts of the three date fields (at most %1, %2 and %3\n"
             "characters; they may be empty). Use -- before a field that starts with '-'.\n"
             "DATE is the whole date as one argument: 29.12.1975, \"29. 12. 1975\", 29/12/1975,\n"
             "29-12-1975 or 1975-12-29, taken as the window's fields after a paste: the day\n"
             "and the month without leading zeros, two digits of a year as the latest such\n"
             "year not after this one (29.12.75 is 29.12.1975).\n"
             "Without --output, --sheet, --draws or --readings the chart's readings are\n"
             "written as plain text to standard output (a \"label: value\" line per slot,\n"
             "then the grid, the level table and the pyramid as tab-separated lines).\n"
             "\n"
             "Options:\n")
             .arg(kDayFieldLength)
             .arg(kMonthFieldLength)
             .arg(kYearFieldLength) +
         options +
         QStringLiteral(
             "FILE may be - for standard output (standard input for --batch and\n"
             "--clients-import).\n"
             "The clients are kept in $XDG_DATA_HOME/numchart/klienti.sqlite\n"
             "(~/.local/share/numchart/ by default), the window's list too. A client\n"
             "file has the header meno,den,mesiac,rok,poznamka (CSV) or the same fields\n"
             "in an array of objects (JSON).\n"
             "\n"
             "Exit status: 0 chart drawn; 2 the date was rejected (messages on standard\n"
             "error, outputs still written); 1 input/output error; 64 usage error;\n"
             "65 a batch line that is no date, or a row of --clients-import that was\n"
             "refused (the good rows are imported).\n");
}

QString ShortUsageText() {
  return QLatin1String(kUsageLines) + QStringLiteral("Try 'numchart-render --help' for more.\n");
}

// Used for a single chart, for each person of --compare and for the typed fields of a batch line.
// It names the first field that is too long and looks at nothing else: empty fields and letters
// pass, and the run decides about them. An empty result means that all three fit.
QString CheckFieldLengths(const QString& day, const QString& month, const QString& year) {
  const struct {
    const char* name;
    const QString& text;
    int length;
  } fields[] = {{"DAY", day, kDayFieldLength}, {"MONTH", month, kMonthFieldLength}, {"YEAR", year, kYearFieldLength}};
  for (const auto& f : fields) {
    // size() counts UTF-16 units, so a character outside the basic plane counts as two.
    if (f.text.size() > f.length) {
      return QStringLiteral("%1 holds at most %2 characters: '%3'").arg(QLatin1String(f.name)).arg(f.length).arg(Shown(f.text));
    }
  }
  return {};
}

namespace {

QString LongName(const OptionRow& row) { return QStringLiteral("--") + row.names.constLast(); }

// Each option at most once, and no empty name of a file or a folder.
QString CheckValues(const QCommandLineParser& parser) {
  for (const OptionRow& row : OptionRows()) {
    // values() collects what was given under any of an option's names, so "-o a.png --output
    // b.png" counts as two. Options without a value may be repeated.
    if (row.value != OptionValue::None && parser.values(row.names.constLast()).size() > 1) {
      return QStringLiteral("option %1 given more than once").arg(LongName(row));
    }
  }
  for (const OptionRow& row : OptionRows()) {
    const QString& name = row.names.constLast();
    // isSet is needed because value() is empty for an absent option too. An empty name must not
    // get through: the rest of the program reads an empty file name as "not asked for", and main
    // would take an empty --batch for a single chart.
    if (row.value == OptionValue::Name && parser.isSet(name) && parser.value(name).isEmpty()) {
      return QStringLiteral("%1 needs a name, not an empty text").arg(LongName(row));
    }
  }
  return {};
}

QString ReadNow(const QCommandLineParser& parser, Options& o) {
  // Without --now the field stays unset, and the code that draws reads the clock itself.
  if (!parser.isSet("now")) return {};
  const std::optional<LocalMoment> t = ParseMoment(parser.value("now").toStdString());
  if (!t) return QStringLiteral("--now wants \"YYYY-MM-DD HH:MM:SS\", not '%1'").arg(Shown(parser.value("now")));
  o.now = t;
  return {};
}

// The format of the chart output, when there is one.
std::optional<ChartFormat> OutputFormat(const Options& o) {
  // Reads what the mode's reader has stored, so it must run after it. For a comparison or a single
  // chart the extension of -o decides, for a batch --format does. No value means that no picture
  // is made, as with readings in JSON or as text.
  if (o.compare) return o.outFile.isEmpty() ? std::nullopt : std::optional(FormatOfName(o.outFile));
  if (!o.batchFile.isEmpty()) return o.batchReadings ? std::nullopt : std::optional(o.format);
  if (o.outFile.isEmpty()) return std::nullopt;
  return FormatOfName(o.outFile);
}

// --scale and --page-size: well formed, and for an output they apply to.
QString ReadOutputOptions(const QCommandLineParser& parser, Options& o) {
  const std::optional<ChartFormat> format = OutputFormat(o);
  if (parser.isSet("scale")) {
    const QString given = parser.value("scale");
    bool ok = false;
    const double n = given.toDouble(&ok);
    // Written as !(n > 0) so that NaN is refused too, since every comparison with it is false; n
    // <= 0 would let it through. Infinity fails the upper limit.
    if (!ok || !(n > 0) || n > kLargestScale) {
      return QStringLiteral("--scale is a number above 0 and at most %1, not '%2'").arg(kLargestScale).arg(Shown(given));
    }
    // A number above 0 can still be too small: 0.0001 would turn 640 by 480 into less than a tenth
    // of a pixel each way.
    if (!ScaleGivesAPicture(n)) {
      return QStringLiteral("--scale %1 gives a picture smaller than 1 by 1 pixel").arg(Shown(given));
    }
    // An empty format is unequal to both, so --scale without a picture to write is an error as
    // well and is not silently ignored. The test of --page-size against PDF works the same way.
    if (format != ChartFormat::Jpeg && format != ChartFormat::Png) {
      return QStringLiteral("--scale applies to a PNG or JPEG output");
    }
    o.output.scale = n;
  }
  if (parser.isSet("page-size")) {
    const QString name = parser.value("page-size");
    const std::optional<PdfPage> page = PdfPageNamed(name);
    if (!page) return QStringLiteral("--page-size is A4, Letter or A5, not '%1'").arg(Shown(name));
    if (format != ChartFormat::Pdf) return QStringLiteral("--page-size applies to a PDF output");
    o.output.page = *page;
  }
  return {};
}

QString ReadBatch(const QCommandLineParser& parser, Options& o) {
  // What belongs to a single chart is refused rather than ignored, so that nobody waits for a file
  // a batch will not write.
  if (!parser.positionalArguments().isEmpty() || parser.isSet("sheet") || parser.isSet("draws") ||
      parser.isSet("readings") || parser.isSet("output") || parser.isSet("explain") || parser.isSet("name")) {
    return QStringLiteral("--batch takes no date and no --name, --sheet, --draws, --readings, --explain or -o");
  }
  if (!parser.isSet("output-dir")) return QStringLiteral("--batch needs --output-dir DIR");
  o.batchFile = parser.value("batch");
  o.outDir = parser.value("output-dir");
  if (parser.isSet("format")) {
    const QString value = parser.value("format");
    // JSON is not one of the chart formats, so it is kept as a flag beside o.format. A value that
    // FormatOfOption does not know passes only if it is "json", in any letter case. Without
    // --format both keep their defaults.
    o.batchReadings = value.compare(QLatin1String("json"), Qt::CaseInsensitive) == 0;
    const std::optional<ChartFormat> format = FormatOfOption(value);
    if (!format && !o.batchReadings) {
      return QStringLiteral("--format is jpg, png, pdf, svg or json, not '%1'").arg(Shown(value));
    }
    if (format) o.format = *format;
  }
  return {};
}

// The readings' JSON on standard output must stay JSON: no other output
// (the working's text, the sheet, the draws, a picture) may follow it there.
// Other outputs may share it, one after the other, as they always could.
QString ReadingsAloneOnStandardOutput(const Options& o) {
  // The spellings that count as standard output; file names are compared with them as plain text.
  static const QStringList standardOutput = {QStringLiteral("-"), QStringLiteral("/dev/stdout"),
                                             QStringLiteral("/dev/fd/1"), QStringLiteral("/proc/self/fd/1")};
  // The rule protects the JSON only. Without readings on standard output, the other outputs may
  // share it.
  if (!standardOutput.contains(o.readingsFile)) return {};
  QStringList others;
  const struct {
    const char* option;
    const QString& file;
  } outputs[] = {{"--sheet", o.sheetFile}, {"--draws", o.drawsFile}, {"-o", o.outFile}};
  for (const auto& output : outputs) {
    if (standardOutput.contains(output.file)) others << QString::fromLatin1(output.option);
  }
  if (o.explain) others << QStringLiteral("--explain");
  if (others.isEmpty()) return {};
  // With "--readings - --sheet - --explain" the message names "--sheet, --explain", that is every
  // output in the way and not just the first.
  return QStringLiteral("--readings on standard output takes it alone, not with %1: give one of them a file")
      .arg(others.join(", "));
}

// Fills the options for one chart. The date comes as one argument or as three; two arguments are
// refused like any other count.
QString ReadOneChart(const QCommandLineParser& parser, Options& o) {
  if (parser.isSet("output-dir") || parser.isSet("format")) {
    return QStringLiteral("--output-dir and --format belong to --batch");
  }
  const QStringList pos = parser.positionalArguments();
  if (pos.size() == 1) {
    // ThisYear looks at o.now, so ReadNow must have run before. Otherwise a two-digit year would
    // be read by today's date even when --now names another.
    const std::optional<DateFields> whole = ParseWholeDate(pos[0].toStdString(), ThisYear(o));
    if (!whole) return QStringLiteral("expected DAY MONTH YEAR or a date such as 29.12.1975, not '%1'").arg(Shown(pos[0]));
    o.day = QString::fromStdString(whole->day);
    o.month = QString::fromStdString(whole->month);
    o.year = QString::fromStdString(whole->year);
  } else if (pos.size() == 3) {
    // Taken exactly as typed, empty or not numeric alike; only their length is checked here.
    o.day = pos[0];
    o.month = pos[1];
    o.year = pos[2];
  } else {
    return QStringLiteral("expected DAY MONTH YEAR or a date such as 29.12.1975, got %1 arguments").arg(pos.size());
  }
  if (const QString e = CheckFieldLengths(o.day, o.month, o.year); !e.isEmpty()) return e;
  // As typed: the run folds it, or refuses it with exit status 2.
  o.name = parser.value("name");
  o.sheetFile = parser.value("sheet");
  o.drawsFile = parser.value("draws");
  o.readingsFile = parser.value("readings");
  o.explain = parser.isSet("explain");
  o.outFile = parser.value("output");
  if (const QString extension = UnwrittenExtensionOf(o.outFile); !extension.isEmpty()) {
    return QStringLiteral("-o writes %1, not '%2'").arg(WrittenExtensions(), Shown(extension));
  }
  // Has to follow the reading of all five outputs, because it means that none of them was given.
  // RenderOne then prints the readings as text.
  o.readingsText =
      o.sheetFile.isEmpty() && o.drawsFile.isEmpty() && o.readingsFile.isEmpty() && o.outFile.isEmpty() && !o.explain;
  return ReadingsAloneOnStandardOutput(o);
}

// Fills the options for two people. Each comes as one quoted argument and is read by the same
// ParsePersonLine as a named batch line, so a line can be copied from a list as it stands.
QString ReadCompare(const QCommandLineParser& parser, Options& o) {
  if (parser.isSet("batch") || parser.isSet("sheet") || parser.isSet("draws") || parser.isSet("explain") ||
      parser.isSet("output-dir") || parser.isSet("format")) {
    return QStringLiteral("--compare takes no --batch, --sheet, --draws, --explain, --output-dir or --format");
  }
  const QStringList pos = parser.positionalArguments();
  if (pos.size() != 2) return QStringLiteral("--compare wants two people, got %1 arguments").arg(pos.size());
  for (int i = 0; i < 2; ++i) {
    const std::optional<PersonLine> person = ParsePersonLine(pos[i].toStdString(), ThisYear(o));
    if (!person) {
      return QStringLiteral("--compare: person %1 is no date with an optional name, such as \"29.12.1975 Jana\": '%2'")
          .arg(i + 1)
          .arg(Shown(pos[i]));
    }
    // The braces fill name, day, month and year in this order. All four are texts, so a swapped
    // pair would still compile.
    o.people[i] = {QString::fromStdString(person->name), QString::fromStdString(person->date.day),
                   QString::fromStdString(person->date.month), QString::fromStdString(person->date.year)};
    const ComparedPerson& p = o.people[i];
    if (const QString e = CheckFieldLengths(p.day, p.month, p.year); !e.isEmpty()) {
      return QStringLiteral("--compare: person %1: %2").arg(i + 1).arg(e);
    }
  }
  // main chooses RunCompare by this flag, and OutputFormat looks at it first.
  o.compare = true;
  o.readingsFile = parser.value("readings");
  o.outFile = parser.value("output");
  if (const QString extension = UnwrittenExtensionOf(o.outFile); !extension.isEmpty()) {
    return QStringLiteral("-o writes %1, not '%2'").arg(WrittenExtensions(), Shown(extension));
  }
  return ReadingsAloneOnStandardOutput(o);
}

// --clients-list, --clients-export FILE or --clients-import FILE, alone.
QString ReadClients(const QCommandLineParser& parser, Options& o) {
  // Reads the one client command. The loop goes through all three so that a second one is noticed,
  // and takes a file name for export and import only.
  const struct {
    const char* name;
    ClientsCommand command;
  } commands[] = {{"clients-list", ClientsCommand::List},
                  {"clients-export", ClientsCommand::Export},
                  {"clients-import", ClientsCommand::Import}};
  int given = 0;
  for (const auto& c : commands) {
    if (!parser.isSet(c.name)) continue;
    ++given;
    o.clients = c.command;
    if (c.command != ClientsCommand::List) o.clientsFile = parser.value(c.name);
  }
  if (given > 1) return QStringLiteral("--clients-list, --clients-export and --clients-import go one at a time");
  // optionNames() has an entry for every option given, so more than one means that something
  // stands beside the command. Even --now or --quiet is refused, as neither would have any effect
  // here.
  if (parser.optionNames().size() > 1 || !parser.positionalArguments().isEmpty()) {
    return QStringLiteral("--clients-list, --clients-export and --clients-import take no date and no other option");
  }
  const QString& file = o.clientsFile;
  // The extension chooses between CSV and JSON, so an unknown one is refused here, before the
  // database is opened.
  if (o.clients != ClientsCommand::List && file != QLatin1String("-") && !ClientFileFormatOf(file.toStdString())) {
    return QStringLiteral("a client file is .csv, .json or -, not '%1'").arg(Shown(file));
  }
  return {};
}

bool AsksForClients(const QCommandLineParser& parser) {
  return parser.isSet("clients-list") || parser.isSet("clients-export") || parser.isSet("clients-import");
}

// Everything after --help and --version: the error, or empty when o is whole.
QString ReadOptions(const QCommandLineParser& parser, Options& o) {
  // Runs before any reader, which may then rely on value() being the only one given and on file
  // and folder names not being empty.
  if (QString e = CheckValues(parser); !e.isEmpty()) return e;
  // Leaves before --now and the output options are read; ReadClients refuses those itself.
  if (AsksForClients(parser)) return ReadClients(parser, o);
  if (QString e = ReadNow(parser, o); !e.isEmpty()) return e;
  o.quiet = parser.isSet("quiet");
  // --compare is tested first, so "--compare --batch FILE" ends in ReadCompare, which refuses the
  // pair with a message of its own.
  const QString e = parser.isSet("compare") ? ReadCompare(parser, o)
                    : parser.isSet("batch")  ? ReadBatch(parser, o)
                                             : ReadOneChart(parser, o);
  return e.isEmpty() ? ReadOutputOptions(parser, o) : e;
}

}  // namespace

// The year against which two-digit years are read. By the rule in the help text, with --now in
// 2024 the year 24 means 2024 and 25 means 1925.
int ThisYear(const Options& o) { return o.now ? o.now->year : QDate::currentDate().year(); }

// Returns either options or an error, never both, so the caller need only test whether the options
// are there.
ParseResult ParseArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  for (const OptionRow& row : OptionRows()) {
    // In Qt an option takes a value when it has a value name, so rows without a value use the
    // constructor that sets none.
    parser.addOption(row.value == OptionValue::None ? QCommandLineOption(row.names)
                                                    : QCommandLineOption(row.names, QString(), QLatin1String(row.valueName)));
  }
  ParseResult result;
  if (!parser.parse(arguments)) {
    result.error = Shown(parser.errorText());
    return result;
  }
  Options o;
  o.help = parser.isSet("help");
  o.version = parser.isSet("version");
  // --help and --version skip every further check, so "--help --scale 99" still shows the help. An
  // unknown option does not get this far, since the parser has already failed on it.
  if (!o.help && !o.version) result.error = ReadOptions(parser, o);
  if (result.error.isEmpty()) result.options = o;
  return result;
}

}  // namespace numchart::cli
