#include "chart/qt/time_of_day.h"

#include "chart/time_format.h"

namespace numchart {

namespace {

// Qt writes h as a 12-hour clock when the format has a marker outside quotes.
bool HasMarker(const QString& format) {
  bool quoted = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A'))) return true;
  }
  return false;
}

// How many times the character at format[i] repeats from there.
qsizetype RunLength(const QString& format, qsizetype i) {
  qsizetype run = 1;
  while (i + run < format.size() && format[i + run] == format[i]) ++run;
  return run;
}

TimePiece Piece(TimePiece::Kind kind, int width = 1, bool upper = true) { return {kind, width, upper, {}}; }
TimePiece Literal(const QString& text) { return {TimePiece::Kind::Literal, 1, true, text.toStdString()}; }

// Text in single quotes from format[i], a run of run quotes, up to the
// closing quote; '' is one quote. Returns how much of the format it took.
qsizetype ReadQuoted(const QString& format, qsizetype i, qsizetype run, std::vector<TimePiece>& pieces) {
  if (run >= 2) {
    pieces.push_back(Literal(QString(run / 2, QLatin1Char('\''))));
    return run / 2 * 2;
  }
  const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
  const QString literal = format.mid(i + 1, end < 0 ? -1 : end - i - 1);
  // An empty quote at the end has nothing to write.
  pieces.push_back(literal.isEmpty() ? Piece(TimePiece::Kind::Unwritable) : Literal(literal));
  return (end < 0 ? format.size() : end + 1) - i;
}

// A run of run equal letters or signs from format[i], outside quotes: a
// field of Qt's time format (h/hh on the format's clock, H/HH, m/mm, s/ss,
// t the zone, left out, AP/ap/A/a the marker), a sign, or a letter that is
// no field for the chart (z, the milliseconds, or one Qt did not translate
// from the locale data). Returns how much of the format it took.
qsizetype ReadRun(const QString& format, qsizetype i, qsizetype run, std::vector<TimePiece>& pieces) {
  using Kind = TimePiece::Kind;
  const QChar c = format[i];
  const int width = run > 2 ? 2 : static_cast<int>(run);
  switch (c.unicode()) {
    case 'h': pieces.push_back(Piece(Kind::Hour, width)); return run;
    case 'H': pieces.push_back(Piece(Kind::Hour24, width)); return run;
    case 'm': pieces.push_back(Piece(Kind::Minute, width)); return run;
    case 's': pieces.push_back(Piece(Kind::Second, width)); return run;
    case 't': return run > 4 ? 4 : run;
    case 'a':
    case 'A': {
      pieces.push_back(Piece(Kind::Marker, 1, c == QLatin1Char('A')));
      const bool pair =
          i + 1 < format.size() && (format[i + 1] == QLatin1Char('p') || format[i + 1] == QLatin1Char('P'));
      return pair ? 2 : 1;
    }
    default:
      pieces.push_back(c.isLetter() ? Piece(Kind::Unwritable) : Literal(QString(run, c)));
      return run;
  }
}

}  // namespace

std::string TimeOfDayText(QTime time, const QLocale& locale) {
  const QString qtFormat = locale.timeFormat(QLocale::LongFormat);
  TimeFormat format{{}, HasMarker(qtFormat), locale.amText().toStdString(), locale.pmText().toStdString()};
  for (qsizetype i = 0; i < qtFormat.size();) {
    const qsizetype run = RunLength(qtFormat, i);
    i += qtFormat[i] == QLatin1Char('\'') ? ReadQuoted(qtFormat, i, run, format.pieces)
                                          : ReadRun(qtFormat, i, run, format.pieces);
  }
  return WriteTimeOfDay(format, time.hour(), time.minute(), time.second());
}

}  // namespace numchart
