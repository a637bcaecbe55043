#include "chart/qt/time_of_day.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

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

// The format written in ASCII, or nothing when some part of it cannot be.
// Qt's time format letters: h/hh (12-hour with a marker, else 24-hour),
// H/HH, m/mm, s/ss, z (milliseconds), t (zone), AP/ap/A/a (the marker);
// text in single quotes and other signs are literal. Any other letter is
// one Qt did not translate from the locale data.
std::optional<std::string> Write(const QString& format, QTime time, const QLocale& locale, bool ownMarker) {
  const bool twelveHour = HasMarker(format);
  const QString am = locale.amText(), pm = locale.pmText();
  const bool asciiMarkers = ownMarker && IsPrintableAscii(am) && IsPrintableAscii(pm);
  std::vector<Piece> pieces;
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar c = format[i];
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    if (c == QLatin1Char('\'')) {
      // Quoted text up to the closing quote; '' is one quote.
      if (run >= 2) {
        pieces.push_back({true, std::string(static_cast<std::size_t>(run / 2), '\'')});
        i += run / 2 * 2;
        continue;
      }
      const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
      const QString literal = format.mid(i + 1, end < 0 ? -1 : end - i - 1);
      if (!IsPrintableAscii(literal)) return std::nullopt;
      pieces.push_back({true, literal.toStdString()});
      i = end < 0 ? format.size() : end + 1;
      continue;
    }
    const qsizetype width = run > 2 ? 2 : run;
    const int hour = time.hour();
    switch (c.unicode()) {
      case 'h':
        pieces.push_back({false, Digits(twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour, width)});
        break;
      case 'H':
        pieces.push_back({false, Digits(hour, width)});
        break;
      case 'm':
        pieces.push_back({false, Digits(time.minute(), width)});
        break;
      case 's':
        pieces.push_back({false, Digits(time.second(), width)});
        break;
      case 't':
        run = run > 4 ? 4 : run;  // the zone, left out
        break;
      case 'a':
      case 'A': {
        const bool pair = i + 1 < format.size() && (format[i + 1] == QLatin1Char('p') || format[i + 1] == QLatin1Char('P'));
        run = pair ? 2 : 1;
        const QString own = hour < 12 ? am : pm;
        const bool upper = c == QLatin1Char('A');
        pieces.push_back({false, asciiMarkers ? (upper ? own.toUpper() : own.toLower()).toStdString()
                                              : std::string(hour < 12 ? "AM" : "PM")});
        break;
      }
      default:
        if (c.isSpace()) {
          pieces.push_back({true, std::string(static_cast<std::size_t>(run), ' ')});
        } else if (c.unicode() > 0x20 && c.unicode() <= 0x7e && !c.isLetter()) {
          pieces.push_back({true, std::string(static_cast<std::size_t>(run), static_cast<char>(c.unicode()))});
        } else {
          return std::nullopt;  // z, a letter Qt left as it was, or a sign the font lacks
        }
    }
    i += run;
  }
  std::string text = Joined(std::move(pieces));
  if (text.empty() || text.size() > static_cast<std::size_t>(TimeOfDayMaxLength)) return std::nullopt;
  return text;
}

}  // namespace

std::string TimeOfDayText(QTime time, const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  // The form is chosen for the locale by the longest hours of the morning
  // and the evening, so that every time of day gets the same form.
  const auto fits = [&](const QString& f, bool ownMarker) {
    return Write(f, QTime(10, 10, 10), locale, ownMarker) && Write(f, QTime(22, 22, 22), locale, ownMarker);
  };
  for (bool ownMarker : {true, false}) {
    if (fits(format, ownMarker)) return *Write(format, time, locale, ownMarker);
  }
  return *Write(HasMarker(format) ? QStringLiteral("h:mm:ss AP") : QStringLiteral("HH:mm:ss"), time, locale, false);
}

}  // namespace numchart
