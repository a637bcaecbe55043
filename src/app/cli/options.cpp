#include "app/cli/options.h"

#include <QCommandLineParser>
#include <QDate>

#include "app/cli/output_file.h"
#include "run/calculation_run.h"
#include "run/whole_date.h"

namespace numchart::cli {

namespace {

const char* const kUsageLines =
    "Usage: numchart-render DAY MONTH YEAR [--sheet FILE] [--draws FILE] [--readings FILE] [--explain] [-o FILE] "
    "[--now \"YYYY-MM-DD HH:MM:SS\"] [--scale N] [--page-size A4|Letter|A5]\n"
    "   or: numchart-render DATE [options as above]\n"
    "   or: numchart-render --batch FILE --output-dir DIR [--format jpg|png|pdf|svg|json] [--scale N] "
    "[--page-size A4|Letter|A5] [--now ...] [--quiet]\n";

}  // namespace

QString UsageText() {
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
             "Options:\n"
             "  -o, --output FILE     write the chart: JPEG for .jpg, .jpeg or a name without\n"
             "                        extension, PNG for .png, the printed page as PDF for\n"
             "                        .pdf, the chart alone as SVG (640 by 480) for .svg;\n"
             "                        any other extension is a usage error\n"
             "  --scale N             PNG and JPEG at N times 640 by 480, drawn as vectors\n"
             "                        (a number above 0, at most 8; default 1)\n"
             "  --page-size SIZE      page of the PDF: A4 (default), Letter or A5\n"
             "  --sheet FILE          write the calculation sheet, byte for byte\n"
             "  --draws FILE          write the drawn texts: x TAB y TAB colour TAB text\n"
             "  --readings FILE       write what the chart shows as JSON: every slot with its\n"
             "                        label, text and working, the grid, the level table,\n"
             "                        the pyramid, each cell with its working\n"
             "  --explain             print how every reading on the chart came to be, one\n"
             "                        block per reading, to standard output\n"
             "  --now TIME            draw for this moment (\"YYYY-MM-DD HH:MM:SS\") instead of now\n"
             "  --batch FILE          render every date of FILE (one \"DAY MONTH YEAR\" or\n"
             "                        \"DAY.MONTH.YEAR\" a line; blank lines and # comments skipped)\n"
             "  -d, --output-dir DIR  where the batch charts go, named LINE_DAY-MONTH-YEAR.jpg\n"
             "  --format FORMAT       format of the batch charts: jpg (default), png, pdf, svg,\n"
             "                        or json for the readings of each date\n"
             "  -q, --quiet           no progress line in batch mode\n"
             "  -h, --help            show this text\n"
             "  --version             show the version\n"
             "FILE may be - for standard output (standard input for --batch).\n"
             "\n"
             "Exit status: 0 chart drawn; 2 the date was rejected (messages on standard\n"
             "error, outputs still written); 1 input/output error; 64 usage error;\n"
             "65 a batch line that is no date.\n")
             .arg(kDayFieldLength)
             .arg(kMonthFieldLength)
             .arg(kYearFieldLength);
}

QString ShortUsageText() {
  return QLatin1String(kUsageLines) + QStringLiteral("Try 'numchart-render --help' for more.\n");
}

QString CheckFieldLengths(const QString& day, const QString& month, const QString& year) {
  const struct {
    const char* name;
    const QString& text;
    int length;
  } fields[] = {{"DAY", day, kDayFieldLength}, {"MONTH", month, kMonthFieldLength}, {"YEAR", year, kYearFieldLength}};
  for (const auto& f : fields) {
    if (f.text.size() > f.length) {
      return QStringLiteral("%1 holds at most %2 characters: '%3'").arg(QLatin1String(f.name)).arg(f.length).arg(Shown(f.text));
    }
  }
  return {};
}

namespace {

constexpr double kLargestScale = 8;

// Every option of numchart-render, as the parser knows it.
struct OptionSet {
  QCommandLineOption sheet{"sheet", "", "FILE"};
  QCommandLineOption draws{"draws", "", "FILE"};
  QCommandLineOption readings{"readings", "", "FILE"};
  QCommandLineOption explain{"explain"};
  QCommandLineOption out{QStringList{"o", "output"}, "", "FILE"};
  QCommandLineOption now{"now", "", "TIME"};
  QCommandLineOption batch{"batch", "", "FILE"};
  QCommandLineOption outDir{QStringList{"d", "output-dir"}, "", "DIR"};
  QCommandLineOption format{"format", "", "FORMAT"};
  QCommandLineOption quiet{QStringList{"q", "quiet"}};
  QCommandLineOption help{QStringList{"h", "help"}};
  QCommandLineOption version{"version"};
  QCommandLineOption scale{"scale", "", "N"};
  QCommandLineOption pageSize{"page-size", "", "SIZE"};

  QList<const QCommandLineOption*> WithValue() const {
    return {&sheet, &draws, &readings, &out, &now, &batch, &outDir, &format, &scale, &pageSize};
  }
  // The options that name a file or a folder.
  QList<const QCommandLineOption*> Names() const { return {&out, &sheet, &draws, &readings, &batch, &outDir}; }
};

QString LongName(const QCommandLineOption& option) { return QStringLiteral("--") + option.names().constLast(); }

// Each option at most once, and no empty name of a file or a folder.
QString CheckValues(const QCommandLineParser& parser, const OptionSet& options) {
  for (const QCommandLineOption* single : options.WithValue()) {
    if (parser.values(*single).size() > 1) {
      return QStringLiteral("option %1 given more than once").arg(LongName(*single));
    }
  }
  for (const QCommandLineOption* name : options.Names()) {
    if (parser.isSet(*name) && parser.value(*name).isEmpty()) {
      return QStringLiteral("%1 needs a name, not an empty text").arg(LongName(*name));
    }
  }
  return {};
}

QString ReadNow(const QCommandLineParser& parser, const OptionSet& options, Options& o) {
  if (!parser.isSet(options.now)) return {};
  const std::optional<LocalMoment> t = ParseMoment(parser.value(options.now).toStdString());
  if (!t) return QStringLiteral("--now wants \"YYYY-MM-DD HH:MM:SS\", not '%1'").arg(Shown(parser.value(options.now)));
  o.now = t;
  return {};
}

// The format of the chart output, when there is one.
std::optional<ChartFormat> OutputFormat(const Options& o) {
  if (!o.batchFile.isEmpty()) return o.batchReadings ? std::nullopt : std::optional(o.format);
  if (o.outFile.isEmpty()) return std::nullopt;
  return FormatOfName(o.outFile);
}

// --scale and --page-size: well formed, and for an output they apply to.
QString ReadOutputOptions(const QCommandLineParser& parser, const OptionSet& options, Options& o) {
  const std::optional<ChartFormat> format = OutputFormat(o);
  if (parser.isSet(options.scale)) {
    const QString given = parser.value(options.scale);
    bool ok = false;
    const double n = given.toDouble(&ok);
    if (!ok || !(n > 0) || n > kLargestScale) {
      return QStringLiteral("--scale is a number above 0 and at most 8, not '%1'").arg(Shown(given));
    }
    if (!ScaleGivesAPicture(n)) {
      return QStringLiteral("--scale %1 gives a picture smaller than 1 by 1 pixel").arg(Shown(given));
    }
    if (format != ChartFormat::Jpeg && format != ChartFormat::Png) {
      return QStringLiteral("--scale applies to a PNG or JPEG output");
    }
    o.output.scale = n;
  }
  if (parser.isSet(options.pageSize)) {
    const QString name = parser.value(options.pageSize);
    const std::optional<PdfPage> page = PdfPageNamed(name);
    if (!page) return QStringLiteral("--page-size is A4, Letter or A5, not '%1'").arg(Shown(name));
    if (format != ChartFormat::Pdf) return QStringLiteral("--page-size applies to a PDF output");
    o.output.page = *page;
  }
  return {};
}

QString ReadBatch(const QCommandLineParser& parser, const OptionSet& options, Options& o) {
  if (!parser.positionalArguments().isEmpty() || parser.isSet(options.sheet) || parser.isSet(options.draws) ||
      parser.isSet(options.readings) || parser.isSet(options.out) || parser.isSet(options.explain)) {
    return QStringLiteral("--batch takes no date and no --sheet, --draws, --readings, --explain or -o");
  }
  if (!parser.isSet(options.outDir)) return QStringLiteral("--batch needs --output-dir DIR");
  o.batchFile = parser.value(options.batch);
  o.outDir = parser.value(options.outDir);
  if (parser.isSet(options.format)) {
    const QString value = parser.value(options.format);
    o.batchReadings = value.compare(QLatin1String("json"), Qt::CaseInsensitive) == 0;
    const std::optional<ChartFormat> format = FormatOfOption(value);
    if (!format && !o.batchReadings) {
      return QStringLiteral("--format is jpg, png, pdf, svg or json, not '%1'").arg(Shown(value));
    }
    if (format) o.format = *format;
  }
  return {};
}

QString ReadOneChart(const QCommandLineParser& parser, const OptionSet& options, Options& o) {
  if (parser.isSet(options.outDir) || parser.isSet(options.format)) {
    return QStringLiteral("--output-dir and --format belong to --batch");
  }
  const QStringList pos = parser.positionalArguments();
  if (pos.size() == 1) {
    const std::optional<DateFields> whole = ParseWholeDate(pos[0].toStdString(), ThisYear(o));
    if (!whole) return QStringLiteral("expected DAY MONTH YEAR or a date such as 29.12.1975, not '%1'").arg(Shown(pos[0]));
    o.day = QString::fromStdString(whole->day);
    o.month = QString::fromStdString(whole->month);
    o.year = QString::fromStdString(whole->year);
  } else if (pos.size() == 3) {
    o.day = pos[0];
    o.month = pos[1];
    o.year = pos[2];
  } else {
    return QStringLiteral("expected DAY MONTH YEAR or a date such as 29.12.1975, got %1 arguments").arg(pos.size());
  }
  if (const QString e = CheckFieldLengths(o.day, o.month, o.year); !e.isEmpty()) return e;
  o.sheetFile = parser.value(options.sheet);
  o.drawsFile = parser.value(options.draws);
  o.readingsFile = parser.value(options.readings);
  o.explain = parser.isSet(options.explain);
  o.outFile = parser.value(options.out);
  if (const QString extension = UnwrittenExtensionOf(o.outFile); !extension.isEmpty()) {
    return QStringLiteral("-o writes %1, not '%2'").arg(WrittenExtensions(), Shown(extension));
  }
  o.readingsText =
      o.sheetFile.isEmpty() && o.drawsFile.isEmpty() && o.readingsFile.isEmpty() && o.outFile.isEmpty() && !o.explain;
  return {};
}

// Everything after --help and --version: the error, or empty when o is whole.
QString ReadOptions(const QCommandLineParser& parser, const OptionSet& options, Options& o) {
  if (QString e = CheckValues(parser, options); !e.isEmpty()) return e;
  if (QString e = ReadNow(parser, options, o); !e.isEmpty()) return e;
  o.quiet = parser.isSet(options.quiet);
  const QString e = parser.isSet(options.batch) ? ReadBatch(parser, options, o) : ReadOneChart(parser, options, o);
  return e.isEmpty() ? ReadOutputOptions(parser, options, o) : e;
}

}  // namespace

int ThisYear(const Options& o) { return o.now ? o.now->year : QDate::currentDate().year(); }

ParseResult ParseArguments(const QStringList& arguments) {
  const OptionSet options;
  QCommandLineParser parser;
  for (const QCommandLineOption* option :
       {&options.sheet, &options.draws, &options.readings, &options.explain, &options.out, &options.now, &options.batch, &options.outDir, &options.format,
        &options.quiet, &options.help, &options.version, &options.scale, &options.pageSize}) {
    parser.addOption(*option);
  }
  ParseResult result;
  if (!parser.parse(arguments)) {
    result.error = Shown(parser.errorText());
    return result;
  }
  Options o;
  o.help = parser.isSet(options.help);
  o.version = parser.isSet(options.version);
  if (!o.help && !o.version) result.error = ReadOptions(parser, options, o);
  if (result.error.isEmpty()) result.options = o;
  return result;
}

}  // namespace numchart::cli
