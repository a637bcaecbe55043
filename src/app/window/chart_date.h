#pragma once
// The date a chart on show was drawn for, as the run took it from the date
// fields, digits only: what names the chart in a saved file's name and in
// its print job's title.
#include <QString>

namespace numchart {

struct ChartDate {
  QString day, month, year;
};

// The fields' texts without anything but their digits (a pasted field may
// hold other characters).
ChartDate ChartDateOf(const QString& day, const QString& month, const QString& year);

}  // namespace numchart
