#pragma once
// Sheets of finished runs, built by hand line by line, for the renderer's
// tests.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "chart/draw_chart.h"
#include "chart/recording_canvas.h"
#include "numerology/birth_numbers.h"
#include "numerology/grid_lines.h"
#include "sheet/sheet.h"

namespace numchart {

inline void PrintTo(const DrawnText& d, std::ostream* os) {
  *os << "{" << d.x << ", " << d.y << ", " << FontColourName(d.colour) << ", \"" << d.text << "\"}";
}

}  // namespace numchart

namespace numchart::testing {

// The Sheet as the renderer receives it: the head, then the tagged lines
// (each given without its leading CR LF), and the parsed birth date.
struct RunSheet {
  std::int32_t day, month, year;
  std::string head;
  std::vector<std::string> lines;

  RunSheet Without(char marker) const {
    RunSheet copy = *this;
    std::erase_if(copy.lines, [&](const std::string& l) { return !l.empty() && l[0] == marker; });
    return copy;
  }

  std::string Text() const {
    std::string text = head;
    for (const auto& l : lines) text += "\r\n" + l;
    return text;
  }

  void Load() const {
    SheetReset();
    SheetAppend(Text());
    BirthDay = day;
    BirthMonth = month;
    BirthYear = year;
  }
};

inline RunSheet Sheet29121975() {
  return {29, 12, 1975, "29.12.1975# A B #",
          {"!9(36)#", "@11#", "*2(1)#", "^1#", "&3(3)#", "<29121975#", ">29121975936#",
           "= 2,9-pondelok-Neptun,Mesiac #", "[ 8-Kozorozec(Byvol)-Saturn zem(-),voda(-) #",
           "] 4-Zajac,drevo(-) drevo(-) #", ".27#", ":27(14)5#", ":36(33)6#", ":45(11)2#", ":54(25)7#"}};
}

inline RunSheet Sheet5121975() {
  return {5, 12, 1975, "5.12.1975# A B #",
          {"!3(30)#", "@5#", "*2(1)#", "^1#", "&3(3)#", "<5121975#", ">5121975330#", "= 6-piatok-Venusa #",
           "[ 3-Strelec(Potkan)-Jupiter ohen(+),voda(+) #", "] 4-Zajac,drevo(-) drevo(-) #", ".33#",
           ":33(8)8#", ":42(27)9#", ":51(17)8#", ":60(25)7#"}};
}

// After the last Chinese year of the tables: no "]" line.
inline RunSheet Sheet1032052() {
  return {1, 3, 2052, "1.3.2052# A B #",
          {"!4(13)#", "@1#", "*2(1)#", "^1#", "&3(3)#", "<132052#", ">132052413#", "= 6-piatok-Venusa #",
           "[ 7-Ryby(Zajac)-Neptun voda(-),drevo(-) #", ".32#", ":32(4)4#", ":41(10)1#", ":50(5)5#", ":59(12)3#"}};
}

// Rejected by the date check (day 32, month 13): no "[" line.
inline RunSheet Sheet32131975() {
  return {32, 13, 1975, "32.13.1975# A B #",
          {"!4(31)#", "@5#", "*2(1)#", "^1#", "&3(3)#", "<32131975#", ">32131975431#", "= 4-streda-Merkur #",
           "] 4-Zajac,drevo(-) drevo(-) #", ".32#", ":32(9)9#", ":41(27)9#", ":50(18)9#", ":59(26)8#"}};
}

// The renderer draws its parts in black.
inline RecordingCanvas BlackCanvas() {
  RecordingCanvas canvas;
  canvas.SetFontColour(FontColour::Black);
  return canvas;
}

// Rejected with a weekday count of 0 (day 0, month 0 of 2001): no "=" and no
// "[" line.
inline RunSheet Sheet0002001() {
  return {0, 0, 2001, "0.0.2001# A B #",
          {"!3#", "@0#", "*2(1)#", "^1#", "&3(3)#", "<002001#", ">0020013#", "] 5-Drak,kov(+) drevo(+) #", ".33#",
           ":33(0)0#", ":42(3)3#", ":51(3)3#", ":60(3)3#"}};
}

inline const ChartClock kClock2024{"14:30:00", 2024};

inline std::vector<DrawnText> Draw(const RunSheet& sheet, const ChartClock& clock = kClock2024) {
  sheet.Load();
  WriteGridLines();
  RecordingCanvas canvas;
  DrawChart(canvas, ReadChartReadings(clock));
  return canvas.Draws();
}

inline bool Contains(const std::vector<DrawnText>& draws, const DrawnText& d) {
  return std::find(draws.begin(), draws.end(), d) != draws.end();
}

}  // namespace numchart::testing
