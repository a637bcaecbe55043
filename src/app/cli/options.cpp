#include "app/cli/options.h"

#include <QCommandLineParser>

namespace numchart::cli {

QString UsageText() {
  return QStringLiteral(
      "Usage: numchart-render DAY MONTH YEAR [--sheet FILE] [--draws FILE] [--readings FILE] [-o FILE] "
      "[--now \"YYYY-MM-DD HH:MM:SS\"] "
      "[--scale N] [--page-size A4|Letter|A5]\n"
      "   or: numchart-render --batch FILE --output-dir DIR [--format jpg|png|pdf|svg|json] [--scale N] "
      "[--page-size A4|Letter|A5] [--now ...] [--quiet]\n"
      "\n"
      "Draws the numerology chart of a date of birth without a window.\n"
      "DAY, MONTH and YEAR are the texts of the three date fields (at most 2, 2 and 4\n"
      "characters; they may be empty). Use -- before a field that starts with '-'.\n"
      "\n"
      "Options:\n"
      "  -o, --output FILE     write the chart: PNG when FILE ends in .png, the printed\n"
      "                        page as PDF for .pdf, the chart alone as SVG (640 by 480)\n"
      "                        for .svg, else JPEG\n"
      "  --scale N             PNG and JPEG at N times 640 by 480, drawn as vectors\n"
      "                        (a number above 0, at most 8; default 1)\n"
      "  --page-size SIZE      page of the PDF: A4 (default), Letter or A5\n"
      "  --sheet FILE          write the calculation sheet, byte for byte\n"
      "  --draws FILE          write the drawn texts: x TAB y TAB colour TAB text\n"
      "  --readings FILE       write what the chart shows as JSON: every slot with its\n"
      "                        label and text, the grid, the level table, the pyramid\n"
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
      "65 a batch line that is no date.\n");
}

QString ShortUsageText() {
  return QStringLiteral(
      "Usage: numchart-render DAY MONTH YEAR [--sheet FILE] [--draws FILE] [--readings FILE] [-o FILE] "
      "[--now \"YYYY-MM-DD HH:MM:SS\"] "
      "[--scale N] [--page-size A4|Letter|A5]\n"
      "   or: numchart-render --batch FILE --output-dir DIR [--format jpg|png|pdf|svg|json] [--scale N] "
      "[--page-size A4|Letter|A5] [--now ...] [--quiet]\n"
      "Try 'numchart-render --help' for more.\n");
}

QString CheckFieldLengths(const QString& day, const QString& month, const QString& year) {
  if (day.size() > 2) return QStringLiteral("DAY holds at most 2 characters: '%1'").arg(day);
  if (month.size() > 2) return QStringLiteral("MONTH holds at most 2 characters: '%1'").arg(month);
  if (year.size() > 4) return QStringLiteral("YEAR holds at most 4 characters: '%1'").arg(year);
  return {};
}

namespace {

constexpr double kLargestScale = 8;

// The format of the chart output, when there is one.
std::optional<ChartFormat> OutputFormat(const Options& o) {
  if (!o.batchFile.isEmpty()) {
    if (o.format == QLatin1String("json")) return std::nullopt;
    return FormatOfName(QLatin1Char('.') + o.format);
  }
  if (o.outFile.isEmpty()) return std::nullopt;
  return FormatOfName(o.outFile);
}

// --scale and --page-size: well formed, and for an output they apply to.
QString ReadOutputOptions(const QCommandLineParser& parser, const QCommandLineOption& scale,
                          const QCommandLineOption& pageSize, Options& o) {
  const std::optional<ChartFormat> format = OutputFormat(o);
  if (parser.isSet(scale)) {
    bool ok = false;
    const double n = parser.value(scale).toDouble(&ok);
    if (!ok || !(n > 0) || n > kLargestScale) {
      return QStringLiteral("--scale is a number above 0 and at most 8, not '%1'").arg(parser.value(scale));
    }
    if (format != ChartFormat::Jpeg && format != ChartFormat::Png) {
      return QStringLiteral("--scale applies to a PNG or JPEG output");
    }
    o.output.scale = n;
  }
  if (parser.isSet(pageSize)) {
    const QString name = parser.value(pageSize);
    const std::optional<PdfPage> page = PdfPageNamed(name);
    if (!page) return QStringLiteral("--page-size is A4, Letter or A5, not '%1'").arg(name);
    if (format != ChartFormat::Pdf) return QStringLiteral("--page-size applies to a PDF output");
    o.output.page = *page;
  }
  return {};
}

}  // namespace

ParseResult ParseArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption sheet("sheet", "", "FILE");
  const QCommandLineOption draws("draws", "", "FILE");
  const QCommandLineOption readings("readings", "", "FILE");
  const QCommandLineOption out(QStringList{"o", "output"}, "", "FILE");
  const QCommandLineOption now("now", "", "TIME");
  const QCommandLineOption batch("batch", "", "FILE");
  const QCommandLineOption outDir(QStringList{"d", "output-dir"}, "", "DIR");
  const QCommandLineOption format("format", "", "FORMAT");
  const QCommandLineOption quiet(QStringList{"q", "quiet"});
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  const QCommandLineOption scale("scale", "", "N");
  const QCommandLineOption pageSize("page-size", "", "SIZE");
  parser.addOptions({sheet, draws, readings, out, now, batch, outDir, format, quiet, help, version, scale, pageSize});

  ParseResult result;
  if (!parser.parse(arguments)) {
    result.error = parser.errorText();
    return result;
  }
  Options o;
  o.help = parser.isSet(help);
  o.version = parser.isSet(version);
  if (o.help || o.version) {
    result.options = o;
    return result;
  }
  for (const auto* single : {&sheet, &draws, &readings, &out, &now, &batch, &outDir, &format, &scale, &pageSize}) {
    if (parser.values(*single).size() > 1) {
      result.error = QStringLiteral("option --%1 given more than once").arg(single->names().constLast());
      return result;
    }
  }
  if (parser.isSet(now)) {
    const QDateTime t = QDateTime::fromString(parser.value(now), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid()) {
      result.error = QStringLiteral("--now wants \"YYYY-MM-DD HH:MM:SS\", not '%1'").arg(parser.value(now));
      return result;
    }
    o.now = t;
  }
  o.quiet = parser.isSet(quiet);
  const QStringList pos = parser.positionalArguments();
  if (parser.isSet(batch)) {
    if (!pos.isEmpty() || parser.isSet(sheet) || parser.isSet(draws) || parser.isSet(readings) || parser.isSet(out)) {
      result.error = QStringLiteral("--batch takes no date and no --sheet, --draws, --readings or -o");
      return result;
    }
    if (!parser.isSet(outDir)) {
      result.error = QStringLiteral("--batch needs --output-dir DIR");
      return result;
    }
    o.batchFile = parser.value(batch);
    o.outDir = parser.value(outDir);
    if (o.batchFile.isEmpty() || o.outDir.isEmpty()) {
      result.error = QStringLiteral("--batch and --output-dir need a name");
      return result;
    }
    if (parser.isSet(format)) {
      o.format = parser.value(format).toLower();
      if (o.format == "jpeg") o.format = "jpg";
      if (o.format != "jpg" && o.format != "png" && o.format != "pdf" && o.format != "svg" && o.format != "json") {
        result.error = QStringLiteral("--format is jpg, png, pdf, svg or json, not '%1'").arg(parser.value(format));
        return result;
      }
    }
    result.error = ReadOutputOptions(parser, scale, pageSize, o);
    if (result.error.isEmpty()) result.options = o;
    return result;
  }
  if (parser.isSet(outDir) || parser.isSet(format)) {
    result.error = QStringLiteral("--output-dir and --format belong to --batch");
    return result;
  }
  if (pos.size() != 3) {
    result.error = QStringLiteral("expected DAY MONTH YEAR, got %1 argument(s)").arg(pos.size());
    return result;
  }
  o.day = pos[0];
  o.month = pos[1];
  o.year = pos[2];
  if (const QString e = CheckFieldLengths(o.day, o.month, o.year); !e.isEmpty()) {
    result.error = e;
    return result;
  }
  o.sheetFile = parser.value(sheet);
  o.drawsFile = parser.value(draws);
  o.readingsFile = parser.value(readings);
  o.outFile = parser.value(out);
  result.error = ReadOutputOptions(parser, scale, pageSize, o);
  if (result.error.isEmpty()) result.options = o;
  return result;
}

}  // namespace numchart::cli
