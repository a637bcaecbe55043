#pragma once
// The date a chart on show was drawn for, as the run took it from the date
// fields, digits only, and the name: what names the chart in a saved file's
// name and in its print job's title.
#include <QString>

namespace numchart {

struct ChartDate {
  QString day, month, year;
  QString name = {};  // as typed, without the blanks around it; empty for none
};

// The fields' texts without anything but their digits (a pasted field may
// hold other characters), and the name field's.
ChartDate ChartDateOf(const QString& day, const QString& month, const QString& year, const QString& name = {});

}  // namespace numchart
