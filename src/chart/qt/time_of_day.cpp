#include "chart/qt/time_of_day.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "chart/chart_layout.h"

namespace numchart {

namespace {

bool IsPrintableAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  return !text.isEmpty();
}

std::string Digits(int value, qsizetype width) {
  std::string text = std::to_string(value);
  if (width >= 2 && text.size() < 2) text.insert(0, 1, '0');
  return text;
}

// Qt writes h as a 12-hour clock when the format has a marker outside quotes.
bool HasMarker(const QString& format) {
  bool quoted = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A'))) return true;
  }
  return false;
}

// One piece of the written format: a field or marker, or literal text.
struct Piece {
  bool literal;
  std::string text;
};

bool IsBlankOrPunctuation(char c) { return !std::isalnum(static_cast<unsigned char>(c)); }

// The format's pieces joined, without what only went with the zone: the
// separators or brackets at either end ("HH:mm:ss, t", "H:mm:ss (t)") and
// doubled blanks.
std::string Joined(std::vector<Piece> pieces) {
  std::vector<Piece> merged;
  for (Piece& p : pieces) {
    if (p.literal && !merged.empty() && merged.back().literal) {
      merged.back().text += p.text;
    } else {
      merged.push_back(std::move(p));
    }
  }
  if (!merged.empty() && merged.front().literal) {
    std::string& t = merged.front().text;
    t.erase(0, static_cast<std::size_t>(std::find_if_not(t.begin(), t.end(), IsBlankOrPunctuation) - t.begin()));
  }
  if (!merged.empty() && merged.back().literal) {
    std::string& t = merged.back().text;
    t.erase(static_cast<std::size_t>(std::find_if_not(t.rbegin(), t.rend(), IsBlankOrPunctuation).base() - t.begin()));
  }
  std::string out;
  for (const Piece& p : merged) {
    for (char c : p.text) {
      if (c == ' ' && !out.empty() && out.back() == ' ') continue;
      out.push_back(c);
    }
  }
  return out;
}

// How a format shows the hour and its marker.
struct ClockStyle {
  bool twelveHour;
  QString am, pm;
  bool ownMarkers;  // the locale's own marker texts, when they are ASCII
};

ClockStyle ClockStyleOf(const QString& format, const QLocale& locale, bool ownMarker) {
  ClockStyle style{HasMarker(format), locale.amText(), locale.pmText(), false};
  style.ownMarkers = ownMarker && IsPrintableAscii(style.am) && IsPrintableAscii(style.pm);
  return style;
}

// How many times the character at format[i] repeats from there.
qsizetype RunLength(const QString& format, qsizetype i) {
  qsizetype run = 1;
  while (i + run < format.size() && format[i + run] == format[i]) ++run;
  return run;
}

// Text in single quotes from format[i], a run of run quotes, up to the
// closing quote; '' is one quote. Returns how much of the format it took, or
// 0 when the text is no printable ASCII.
qsizetype WriteQuoted(const QString& format, qsizetype i, qsizetype run, std::vector<Piece>& pieces) {
  if (run >= 2) {
    pieces.push_back({true, std::string(static_cast<std::size_t>(run / 2), '\'')});
    return run / 2 * 2;
  }
  const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
  const QString literal = format.mid(i + 1, end < 0 ? -1 : end - i - 1);
  if (!IsPrintableAscii(literal)) return 0;
  pieces.push_back({true, literal.toStdString()});
  return (end < 0 ? format.size() : end + 1) - i;
}

// The marker for time: the locale's own in the format's case, or "AM"/"PM".
std::string MarkerText(QTime time, bool upper, const ClockStyle& style) {
  if (!style.ownMarkers) return time.hour() < 12 ? "AM" : "PM";
  const QString& own = time.hour() < 12 ? style.am : style.pm;
  return (upper ? own.toUpper() : own.toLower()).toStdString();
}

// A run of run equal letters or signs from format[i], outside quotes: a
// field of Qt's time format (h/hh 12-hour with a marker, else 24-hour, H/HH,
// m/mm, s/ss, t the zone, left out, AP/ap/A/a the marker) or a literal sign.
// Returns how much of the format it took, or 0 when it cannot be written in
// ASCII: z (milliseconds), a letter Qt did not translate from the locale
// data, or a sign the font lacks.
qsizetype WriteRun(const QString& format, qsizetype i, qsizetype run, QTime time, const ClockStyle& style,
                   std::vector<Piece>& pieces) {
  const QChar c = format[i];
  const qsizetype width = run > 2 ? 2 : run;
  const int hour = time.hour();
  switch (c.unicode()) {
    case 'h':
      pieces.push_back({false, Digits(style.twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour, width)});
      return run;
    case 'H':
      pieces.push_back({false, Digits(hour, width)});
      return run;
    case 'm':
      pieces.push_back({false, Digits(time.minute(), width)});
      return run;
    case 's':
      pieces.push_back({false, Digits(time.second(), width)});
      return run;
    case 't':
      return run > 4 ? 4 : run;
    case 'a':
    case 'A': {
      pieces.push_back({false, MarkerText(time, c == QLatin1Char('A'), style)});
      const bool pair =
          i + 1 < format.size() && (format[i + 1] == QLatin1Char('p') || format[i + 1] == QLatin1Char('P'));
      return pair ? 2 : 1;
    }
    default:
      if (c.isSpace()) {
        pieces.push_back({true, std::string(static_cast<std::size_t>(run), ' ')});
      } else if (c.unicode() > 0x20 && c.unicode() <= 0x7e && !c.isLetter()) {
        pieces.push_back({true, std::string(static_cast<std::size_t>(run), static_cast<char>(c.unicode()))});
      } else {
        return 0;
      }
      return run;
  }
}

// The time as the format writes it, in ASCII and short enough for its place,
// or nothing when the format cannot be written so.
std::optional<std::string> TimeInFormat(const QString& format, QTime time, const QLocale& locale, bool ownMarker) {
  const ClockStyle style = ClockStyleOf(format, locale, ownMarker);
  std::vector<Piece> pieces;
  for (qsizetype i = 0; i < format.size();) {
    const qsizetype run = RunLength(format, i);
    const qsizetype taken = format[i] == QLatin1Char('\'') ? WriteQuoted(format, i, run, pieces)
                                                           : WriteRun(format, i, run, time, style, pieces);
    if (taken == 0) return std::nullopt;
    i += taken;
  }
  std::string text = Joined(std::move(pieces));
  if (text.empty() || text.size() > static_cast<std::size_t>(kTimeOfDayMaxLength)) return std::nullopt;
  return text;
}

}  // namespace

std::string TimeOfDayText(QTime time, const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  // The form is chosen for the locale by the longest hours of the morning
  // and the evening, so that every time of day gets the same form.
  const auto fits = [&](const QString& f, bool ownMarker) {
    return TimeInFormat(f, QTime(10, 10, 10), locale, ownMarker) &&
           TimeInFormat(f, QTime(22, 22, 22), locale, ownMarker);
  };
  for (bool ownMarker : {true, false}) {
    if (fits(format, ownMarker)) return *TimeInFormat(format, time, locale, ownMarker);
  }
  const QString fallback = HasMarker(format) ? QStringLiteral("h:mm:ss AP") : QStringLiteral("HH:mm:ss");
  return *TimeInFormat(fallback, time, locale, false);
}

}  // namespace numchart
