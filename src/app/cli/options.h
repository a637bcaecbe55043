#pragma once
// The command line of numchart-render.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "app/export/chart_format.h"
#include "calendar/moment_text.h"

namespace numchart::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitIoError = 1;
inline constexpr int ExitRejected = 2;
inline constexpr int ExitUsage = 64;
inline constexpr int ExitDataError = 65;

// A person of --compare, from one argument as a batch line holds it.
struct ComparedPerson {
  QString name, day, month, year;
};
// What --clients-list, --clients-export and --clients-import ask for.
enum class ClientsCommand { None, List, Export, Import };

struct Options {
  // Single chart.
  QString day, month, year;
  QString name;  // --name, as typed
  QString sheetFile, drawsFile, outFile;
  QString readingsFile;   // the readings as JSON
  bool explain = false;   // the working of every reading on standard output
  bool readingsText = false;  // no output named: the readings as text on standard output
  // Batch of charts.
  QString batchFile;      // "-" for standard input
  QString outDir;
  ChartFormat format = ChartFormat::Jpeg;
  bool batchReadings = false;  // --format json: the readings of each date instead of its chart
  bool quiet = false;
  // Two people side by side.
  bool compare = false;
  ComparedPerson people[2];
  // The clients kept on this computer.
  ClientsCommand clients = ClientsCommand::None;
  QString clientsFile;    // of --clients-export and --clients-import; "-" for the standard streams
  // Size of the pictures (--scale) and page of the PDF (--page-size).
  ChartFileOptions output;
  std::optional<LocalMoment> now;  // --now, as written
  bool help = false;
  bool version = false;
};

struct ParseResult {
  std::optional<Options> options;  // nothing on a usage error
  QString error;                   // what was wrong
};

ParseResult ParseArguments(const QStringList& arguments);
QString UsageText();
QString ShortUsageText();

// The year in which a whole date's two-digit year is read: --now's, or
// the local clock's.
int ThisYear(const Options& o);

// Checks one date's field texts against the field lengths; empty when fine.
QString CheckFieldLengths(const QString& day, const QString& month, const QString& year);

}  // namespace numchart::cli
