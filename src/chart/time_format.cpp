#include "chart/time_format.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "chart/chart_layout.h"
#include "text/utf8.h"

namespace numchart {

namespace {

bool IsPrintableAscii(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// Unicode's white space: what either platform counts as a blank in a format.
bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000 ||
         c == 0xfeff;
}

// The literal with every blank as " ", or nothing when another of its signs
// is not printable ASCII (or it is no UTF-8).
std::optional<std::string> AsciiLiteral(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, c);
    if (length == 0) return std::nullopt;
    if (IsWhiteSpace(c)) {
      out.push_back(' ');
    } else if (c > 0x20 && c <= 0x7e) {
      out.push_back(static_cast<char>(c));
    } else {
      return std::nullopt;
    }
    text.remove_prefix(length);
  }
  return out;
}

std::string Digits(int value, int width) {
  std::string text = std::to_string(value);
  if (width >= 2 && text.size() < 2) text.insert(0, 1, '0');
  return text;
}

std::string InCase(std::string text, bool upper) {
  for (char& c : text) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// One piece as written: a field or a marker, or literal text.
struct Written {
  bool literal;
  std::string text;
};

bool IsBlankOrPunctuation(char c) { return !std::isalnum(static_cast<unsigned char>(c)); }

// The pieces joined, without what only went with the zone: the separators
// or brackets at either end ("HH:mm:ss, t", "H:mm:ss (t)") and doubled blanks.
std::string Joined(std::vector<Written> pieces) {
  std::vector<Written> merged;
  for (Written& p : pieces) {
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
  for (const Written& p : merged) {
    for (char c : p.text) {
      if (c == ' ' && !out.empty() && out.back() == ' ') continue;
      out.push_back(c);
    }
  }
  return out;
}

// The time in format, in ASCII and short enough for its place, or nothing
// when the format cannot be written so. ownMarker: the locale's own marker
// where it is printable ASCII.
std::optional<std::string> TimeInFormat(const TimeFormat& format, int hours, int minutes, int seconds, bool ownMarker) {
  const bool ownMarkers = ownMarker && IsPrintableAscii(format.am) && IsPrintableAscii(format.pm);
  std::vector<Written> pieces;
  for (const TimePiece& p : format.pieces) {
    switch (p.kind) {
      case TimePiece::Kind::Hour: {
        const int twelve = hours % 12 == 0 ? 12 : hours % 12;
        pieces.push_back({false, Digits(format.twelveHour ? twelve : hours, p.width)});
        break;
      }
      case TimePiece::Kind::Hour24:
        pieces.push_back({false, Digits(hours, p.width)});
        break;
      case TimePiece::Kind::Minute:
        pieces.push_back({false, Digits(minutes, p.width)});
        break;
      case TimePiece::Kind::Second:
        pieces.push_back({false, Digits(seconds, p.width)});
        break;
      case TimePiece::Kind::Marker:
        if (ownMarkers) {
          pieces.push_back({false, InCase(hours < 12 ? format.am : format.pm, p.upper)});
        } else {
          pieces.push_back({false, hours < 12 ? "AM" : "PM"});
        }
        break;
      case TimePiece::Kind::Literal: {
        std::optional<std::string> text = AsciiLiteral(p.text);
        if (!text) return std::nullopt;
        pieces.push_back({true, std::move(*text)});
        break;
      }
      case TimePiece::Kind::Unwritable:
        return std::nullopt;
    }
  }
  std::string text = Joined(std::move(pieces));
  if (text.empty() || text.size() > static_cast<std::size_t>(kTimeOfDayMaxLength)) return std::nullopt;
  return text;
}

TimeFormat Fallback(bool twelveHour) {
  using Kind = TimePiece::Kind;
  TimeFormat f;
  f.twelveHour = twelveHour;
  f.pieces = {{Kind::Hour, twelveHour ? 1 : 2, true, {}}, {Kind::Literal, 1, true, ":"}, {Kind::Minute, 2, true, {}},
              {Kind::Literal, 1, true, ":"},                {Kind::Second, 2, true, {}}};
  if (twelveHour) f.pieces.insert(f.pieces.end(), {{Kind::Literal, 1, true, " "}, {Kind::Marker, 1, true, {}}});
  return f;
}

}  // namespace

std::string WriteTimeOfDay(const TimeFormat& format, int hours, int minutes, int seconds) {
  const auto fits = [&](bool ownMarker) {
    return TimeInFormat(format, 10, 10, 10, ownMarker) && TimeInFormat(format, 22, 22, 22, ownMarker);
  };
  for (bool ownMarker : {true, false}) {
    if (fits(ownMarker)) return *TimeInFormat(format, hours, minutes, seconds, ownMarker);
  }
  return *TimeInFormat(Fallback(format.twelveHour), hours, minutes, seconds, false);
}

}  // namespace numchart
