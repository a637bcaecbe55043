/*
 * Turns a list of dates, or a CSV of clients, into one output file per entry. RunBatch reads the
 * whole input, BatchLines makes numbered entries of it, and a loop renders and writes them in the
 * order of the list. An entry holds a date, an error or neither; an error is reported and the loop
 * goes on, while a failed encoding or write ends the batch. The line number travels with its entry
 * into the messages and the file name, so both can be traced back to the input.
 */
#include "app/cli/batch.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <exception>

#include "app/cli/output_file.h"
#include "app/cli/render_job.h"
#include "app/export/chart_file.h"
#include "chart/qt/chart_image.h"
#include "files/io_error.h"
#include "files/terminal.h"
#include "clients/client_file.h"
#include "numerology/name_letters.h"
#include "run/person_line.h"
#include "run/whole_date.h"

namespace numchart::cli {

namespace {

// Adds neither a prefix nor a line end, because Progress prints bare counters through it too.
void Err(const QString& text) { Print(stderr, text); }

// Keeps the ASCII digits alone, so nothing else typed in a field gets into the file name: "1/2"
// gives "12", and a field without digits gives an empty text.
QString DigitsOf(const QString& s) {
  QString out;
  for (QChar c : s)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

// A counter on standard error, silent for lists under 100 entries and with --quiet. On a terminal
// a carriage return rewrites the same line; elsewhere each step printed is a line of its own.
class Progress {
 public:
  Progress(qsizetype total, bool quiet) : total_(total), on_(!quiet && total >= 100), tty_(StandardErrorIsTerminal()) {}
  void Step(qsizetype done) {
    if (!on_) return;
    // Integer division sets the step: 1055 entries print at 10, 20 and so on, and the test of done
    // against total_ lets the last count, 1055, through although it is no multiple of 10.
    const qsizetype every = total_ / 100 > 0 ? total_ / 100 : 1;
    if (done % every != 0 && done != total_) return;
    Err(QStringLiteral("%1%2/%3 charts").arg(tty_ ? "\r" : "").arg(done).arg(total_) + (tty_ ? "" : "\n"));
    // The rewritten line has no end of its own, so the last step adds one; otherwise the shell's
    // prompt would follow on the same line.
    if (tty_ && done == total_) Err("\n");
  }

 private:
  qsizetype total_;
  bool on_;
  bool tty_;
};

// The lines of the list as bytes, without their ends (LF or CR LF) and
// without a byte-order mark at the start.
QList<QByteArray> SplitLines(QByteArray all) {
  if (all.startsWith("\xEF\xBB\xBF")) all.remove(0, 3);
  QList<QByteArray> lines = all.split('\n');
  // A line end at the end of the file leaves one empty piece after the split. Only that piece
  // goes: blank lines before it stay, so they keep their place in the numbering.
  if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  return lines;
}

}  // namespace

BatchLine ParseBatchLine(const QByteArray& raw, int thisYear) {
  BatchLine result;
  // Trimmed before the test for '#', so an indented comment line is skipped as well.
  const QString line = QString::fromUtf8(raw).trimmed();
  if (line.isEmpty() || line.startsWith('#')) return result;
  if (const std::optional<DateFields> whole = ParseWholeDate(line.toStdString(), thisYear)) {
    result.date = BatchDate{QString::fromStdString(whole->day), QString::fromStdString(whole->month),
                            QString::fromStdString(whole->year)};
    return result;
  }
  if (const std::optional<PersonLine> person = ParsePersonLine(line.toStdString(), thisYear)) {
    result.date = BatchDate{QString::fromStdString(person->date.day), QString::fromStdString(person->date.month),
                            QString::fromStdString(person->date.year), QString::fromStdString(person->name)};
    return result;
  }
  // Beyond whole dates a line holds the fields as typed: empty ones ("5..1980") and any characters.
  static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
  // A run of blanks counts as one separator and the line is already trimmed, so this split yields
  // no empty field. Only a line without blanks is split at its dots, where "5..1980" gives "5", ""
  // and "1980".
  QStringList parts = line.split(blanks);
  if (parts.size() == 1) parts = line.split('.');
  if (parts.size() != 3) {
    result.error = QStringLiteral("expected DAY MONTH YEAR or DAY.MONTH.YEAR, got '%1'").arg(Shown(raw.trimmed()));
    return result;
  }
  // Length is the only test of typed fields here. Whether they make a date shows when the chart is
  // rendered, and RunBatch reads that from the result.
  if (const QString e = CheckFieldLengths(parts[0], parts[1], parts[2]); !e.isEmpty()) {
    result.error = e;
    return result;
  }
  result.date = BatchDate{parts[0], parts[1], parts[2]};
  return result;
}

QString BatchFileName(int lineNumber, const BatchDate& date, const QString& extension) {
  const std::string word = FileNameWord(FoldName(date.name.toStdString()));
  return QStringLiteral("%1_%2-%3-%4%5%6")
      .arg(lineNumber, 4, 10, QLatin1Char('0'))
      .arg(DigitsOf(date.day), DigitsOf(date.month), DigitsOf(date.year),
           word.empty() ? QString() : QStringLiteral("_") + QString::fromStdString(word), extension);
}

namespace {

// The lines of a batch file with their numbers: a date list, or a list of
// clients as --clients-export writes it (its header first), each client a
// chart with its name and each refused row an error.
std::vector<std::pair<int, BatchLine>> BatchLines(const QByteArray& all, int thisYear) {
  std::vector<std::pair<int, BatchLine>> numbered;
  // The client reader gets the whole file first. Its refusal of the file as such is no error here:
  // it means that the same bytes are read as a date list below.
  const ClientImport clients =
      ReadClients(std::string_view{all.constData(), static_cast<std::size_t>(all.size())}, ClientFileFormat::kCsv);
  if (clients.fileRefusal.empty()) {
    // Both in the file's order: taken together by their lines.
    std::size_t good = 0, refused = 0;
    while (good < clients.clients.size() || refused < clients.refused.size()) {
      BatchLine line;
      if (refused == clients.refused.size() ||
          (good < clients.clients.size() && clients.lines[good] < clients.refused[refused].line)) {
        const Client& c = clients.clients[good];
        line.date = BatchDate{QString::fromStdString(c.day), QString::fromStdString(c.month),
                              QString::fromStdString(c.year), QString::fromStdString(c.name)};
        numbered.emplace_back(clients.lines[good++], std::move(line));
      } else {
        line.error = QString::fromStdString(clients.refused[refused].reason);
        numbered.emplace_back(clients.refused[refused++].line, std::move(line));
      }
    }
    return numbered;
  }
  const QList<QByteArray> lines = SplitLines(all);
  // Numbers start at 1, and blank or comment lines use one up, so a number in a message is the
  // line an editor shows.
  for (qsizetype i = 0; i < lines.size(); ++i) numbered.emplace_back(static_cast<int>(i + 1), ParseBatchLine(lines[i], thisYear));
  return numbered;
}

}  // namespace

// The exit status keeps the gravest outcome: an input or output failure returns at once, a line
// that could not be read overrides a rejected date, and a rejected date counts only while nothing
// worse was seen.
int RunBatch(const Options& options) {
  QFile in;
  const bool fromStdin = options.batchFile == QLatin1String("-");
  const bool opened = fromStdin ? in.open(stdin, QIODevice::ReadOnly) : (in.setFileName(options.batchFile), in.open(QIODevice::ReadOnly));
  if (!opened) {
    Err(QStringLiteral("numchart-render: %1: %2\n").arg(Shown(options.batchFile), in.errorString()));
    return ExitIoError;
  }
  const int thisYear = ThisYear(options);
  const std::vector<std::pair<int, BatchLine>> lines = BatchLines(in.readAll(), thisYear);
  // Comes after the list was opened, so a mistyped list name leaves no new folder behind. A folder
  // that exists already is fine for mkpath.
  if (!QDir().mkpath(options.outDir)) {
    Err(QStringLiteral("numchart-render: cannot create the folder %1\n").arg(Shown(options.outDir)));
    return ExitIoError;
  }
  const QDir dir(options.outDir);
  Progress progress(static_cast<qsizetype>(lines.size()), options.quiet);
  int status = ExitOk;
  for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
    const auto& [lineNumber, parsed] = lines[static_cast<std::size_t>(i)];
    // An entry with neither date nor error is a blank or comment line: it advances the counter and
    // leaves the status alone.
    if (!parsed.date) {
      if (!parsed.error.isEmpty()) {
        Err(QStringLiteral("numchart-render: line %1: %2\n").arg(lineNumber).arg(parsed.error));
        status = ExitDataError;
      }
      progress.Step(i + 1);
      continue;
    }
    // Without --now the clock is read anew for each entry, so charts of a long batch may carry
    // different times; with --now they all share one moment.
    RenderRequest request{parsed.date->day.toStdString(), parsed.date->month.toStdString(),
                          parsed.date->year.toStdString(),
                          options.now ? ChartClockAt(*options.now) : LocalClockNow(), false, options.batchReadings,
                          parsed.date->name.toStdString()};
    try {
      const RenderResult r = RenderChart(request);
      for (const QString& m : r.messages) Err(QStringLiteral("numchart-render: line %1: %2\n").arg(lineNumber).arg(m));
      // A rejected date still gets its file below; only the messages and the status tell of it.
      if (r.rejected && status == ExitOk) status = ExitRejected;
      // A refused name draws nothing: its line has no file.
      if (r.nameRefused) {
        progress.Step(i + 1);
        continue;
      }
      const QByteArray bytes = options.batchReadings ? ReadingsJsonOf(request, r)
                                                     : EncodeChart(r.chart, options.format, options.output);
      WriteOutput(dir.filePath(BatchFileName(lineNumber, *parsed.date, options.batchReadings ? QStringLiteral(".json") : ExtensionOf(options.format))), bytes);
    } catch (const std::exception& e) {  // a file that cannot be written, or a picture that cannot be encoded
      Err(QStringLiteral("numchart-render: line %1: %2\n").arg(lineNumber).arg(ErrorText(e)));
      // Files written so far stay, the remaining entries are not tried, and this status replaces
      // any earlier one.
      return ExitIoError;
    }
    progress.Step(i + 1);
  }
  return status;
}

}  // namespace numchart::cli
