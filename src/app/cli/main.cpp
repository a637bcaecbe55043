// numchart-render: the chart without a window.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "app/cli/batch.h"
#include "app/cli/compare_job.h"
#include "app/cli/clients_command.h"
#include "app/cli/options.h"
#include "app/cli/output_file.h"
#include "app/cli/render_job.h"
#include "app/export/chart_file.h"
#include "app/version.h"
#include "chart/qt/chart_image.h"
#include "files/io_error.h"

using namespace numchart;
using namespace numchart::cli;

namespace {

// Draws one chart and writes each requested output in a fixed order: sheet, draws, readings,
// explanation, picture. Outputs that share standard output follow one another there in that order.
// The first one that fails throws, so the later ones are not written, while those already written
// stay.
int RenderOne(const Options& o) {
  // Draws and readings are asked for only if something will use them; --explain counts as a use of
  // the readings even when no readings file is named.
  RenderRequest request{o.day.toStdString(), o.month.toStdString(), o.year.toStdString(),
                        o.now ? ChartClockAt(*o.now) : LocalClockNow(), !o.drawsFile.isEmpty(),
                        !o.readingsFile.isEmpty() || o.explain, o.name.toStdString()};
  try {
    const RenderResult r = RenderChart(request);
    for (const QString& m : r.messages) Print(stderr, m + '\n');
    // A refused name ends the run before any output. A rejected date goes on and writes all of
    // them, and shows only in the messages and the exit status.
    if (r.nameRefused) return ExitRejected;
    if (!o.sheetFile.isEmpty()) WriteOutput(o.sheetFile, QByteArray::fromStdString(r.sheet));
    if (!o.drawsFile.isEmpty()) WriteOutput(o.drawsFile, QByteArray::fromStdString(r.draws));
    if (!o.readingsFile.isEmpty()) WriteOutput(o.readingsFile, ReadingsJsonOf(request, r));
    if (o.explain) WriteOutput(QStringLiteral("-"), ExplainedOf(r));
    if (!o.outFile.isEmpty()) {
      WriteOutput(o.outFile, EncodeChart(r.chart, FormatOfName(o.outFile), o.output));
    }
    // ReadOneChart sets this only when no other output was requested.
    if (o.readingsText) WriteOutput(QStringLiteral("-"), ReadingsTextOf(r));
    return r.rejected ? ExitRejected : ExitOk;
  } catch (const std::exception& e) {  // a file that cannot be written, or a picture that cannot be encoded
    Print(stderr, QStringLiteral("numchart-render: %1\n").arg(ErrorText(e)));
    return ExitIoError;
  }
}

// The handler that QuietHandler replaced. It is null until main has installed QuietHandler, which
// is why that function tests it before passing a message on.
QtMessageHandler previousHandler = nullptr;

// Qt's note about a missing runtime folder means nothing to a headless run.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths:"))) return;
  if (previousHandler) {
    previousHandler(type, context, message);
  } else {
    Print(stderr, message + '\n');
  }
}

}  // namespace

// Arguments are parsed before the QGuiApplication exists, so usage errors, --help, --version and
// the client commands all finish without starting Qt's GUI side. Only drawing needs it.
int main(int argc, char** argv) {
  // A headless renderer: never ask for a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QStringList arguments;
  // Starts at 0 because QCommandLineParser takes the first entry for the program's name and skips
  // it.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const ParseResult parsed = ParseArguments(arguments);
  if (!parsed.options) {
    Print(stderr, QStringLiteral("numchart-render: %1\n").arg(parsed.error) + ShortUsageText());
    return ExitUsage;
  }
  const Options& o = *parsed.options;
  // With both given, --help wins.
  if (o.help || o.version) {
    const QString text = o.help ? UsageText() : QStringLiteral("numchart-render %1\n%2").arg(Version, VersionNotice);
    try {
      WriteOutput(QStringLiteral("-"), text.toUtf8());
      return ExitOk;
    } catch (const std::exception& e) {
      Print(stderr, QStringLiteral("numchart-render: %1\n").arg(ErrorText(e)));
      return ExitIoError;
    }
  }
  if (o.clients != ClientsCommand::None) return RunClientsCommand(o);
  // Installed before the application object is made, so that messages from its construction pass
  // through the filter too.
  previousHandler = qInstallMessageHandler(QuietHandler);
  QGuiApplication app(argc, argv);
  if (o.compare) return RunCompare(o);
  return o.batchFile.isEmpty() ? RenderOne(o) : RunBatch(o);
}
