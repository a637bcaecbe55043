#pragma once
// Many charts in one process: a list of dates in, one image per date out.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/cli/options.h"

namespace numchart::cli {

struct BatchDate {
  QString day, month, year;
  QString name = {};  // as written after (or before) the date; empty for none
};

// One line of a batch file: a whole date (its two-digit year read in
// thisYear), with a name after it or before it ("29.12.1975 Jana Nováková"),
// else the three fields as typed, "DAY MONTH YEAR" (blanks or
// tabs between) or "DAY.MONTH.YEAR". Blank lines and lines starting with
// '#' give nothing; a line that is no date gives an error text.
struct BatchLine {
  std::optional<BatchDate> date;
  QString error;
};
BatchLine ParseBatchLine(const QByteArray& line, int thisYear);

// The file name of the chart of one line: digits only from the fields, and
// the name's FileNameWord after them ("0001_29-12-1975_Jana-Novakova.jpg").
QString BatchFileName(int lineNumber, const BatchDate& date, const QString& extension);

// Runs the batch; returns the exit status.
int RunBatch(const Options& options);

}  // namespace numchart::cli
