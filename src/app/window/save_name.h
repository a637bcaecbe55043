#pragma once
// The file a chart is saved into and the format it is written in, from the
// name typed in the save dialog and the filter chosen with it.
#include <QString>

#include "app/export/chart_format.h"
#include "app/window/chart_date.h"

namespace numchart {

struct SaveTarget {
  QString path;
  ChartFormat format;
};

// A typed extension of a format numchart writes names that format and is
// kept; any other name gets the chosen filter's extension (".jpg" for the
// JPEG filter), so that "x.gif" becomes "x.gif.jpg", never JPEG data under a
// GIF name.
SaveTarget SaveTargetOf(const QString& chosen, ChartFormat filterFormat);

// The name the dialog suggests for a chart, without its extension:
// "numchart-29-12-1975", "numchart-Jana-Novakova-29-12-1975".
QString SuggestedSaveStem(const ChartDate& date);

// The question before an existing file is replaced, with its name.
QString ReplaceQuestionText(const QString& path);

}  // namespace numchart
