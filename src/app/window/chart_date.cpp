/*
 * Makes a chart's date from typed fields by keeping the digits of each part, and trims the name.
 */
#include "app/window/chart_date.h"

#include <string>

#include "text/blanks.h"

namespace numchart {

namespace {

QString Digits(const QString& text) {
  QString digits;
  for (const QChar c : text) {
    // Only ASCII digits pass, unlike QChar::isDigit: "1a2." gives "12", "abc" an empty string.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
  }
  return digits;
}

}  // namespace

ChartDate ChartDateOf(const QString& day, const QString& month, const QString& year, const QString& name) {
  return {Digits(day), Digits(month), Digits(year), QString::fromStdString(std::string(TrimBlanks(name.toStdString())))};
}

}  // namespace numchart
