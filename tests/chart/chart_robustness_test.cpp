/*
 * Draws charts from malformed, oversized and random Sheets combined with extreme birth dates, and
 * checks that the result stays bounded. Each Sheet is drawn twice with different bytes behind its
 * written part, and equal draws show that those bytes had no influence. The Sheet and the birth
 * date are globals, so every drawing starts by resetting and refilling them. A last test fills a
 * valid Sheet up to its capacity, which leaves the grid's own lines no room.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>

#include "chart_fixture.h"

namespace numchart::testing {
namespace {

struct Garbage {
  const char* name;
  std::string content;
};

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::vector<Garbage> GarbageSheets() {
  // Twenty nines exceed even an unsigned 64-bit number, so parsing any of these fields meets an
  // overflow.
  const std::string big = "99999999999999999999";
  std::vector<Garbage> out = {
      {"Empty", ""},
      {"OnlyMarkers", "!@*^&<>=[].:~|#"},
      {"MarkersOnLines", "\r\n!\r\n@\r\n<\r\n>\r\n=\r\n[\r\n]\r\n.\r\n:\r\n:\r\n~\r\n|"},
      {"RepeatedMarkers", Repeat("!@<>=[].:~|#(", 40)},
      {"HugeNumbers", big + "." + big + "." + big + "# A B #\r\n!" + big + "(" + big + ")#\r\n@" + big + "#\r\n<" + big +
                          "#\r\n>" + big + "#\r\n.\r\n." + big + "#\r\n:" + big + "(" + big + ")" + big + "#"},
      {"NoDotsNoHash", "123456789"},
      {"UnclosedLines", "1.2.3# A B #\r\n!7(\r\n<12\r\n] x\r\n:5("},
      {"DotLineWithoutChineseSign", "1.2.3# A B #\r\n!6#\r\n.30#\r\n:30(1)1#"},
      {"FullOfDigits", std::string(SheetCapacity, '7')},
      {"FullBeforeAppends", Sheet29121975().Text() + std::string(SheetCapacity - Sheet29121975().Text().size(), ' ')},
      {"OpenBracketsAndControlBytes", Repeat(std::string("[\x01\x02 \x7f\xff]", 7), 30)},
  };
  // The seed is fixed and the standard defines this generator's output, so a failing random Sheet
  // comes back on the next run. Plain remainders are used because the library's distributions may
  // differ between implementations.
  std::mt19937 random(20240613);
  const std::string alphabet = "0123456789!@*^&<>=[]#.:~| \r\n(),-x\xff";
  for (int i = 0; i < 60; ++i) {
    // Lengths run from 0 to SheetCapacity - 1, so a random Sheet can be empty but does not fill
    // the buffer by itself.
    std::string s(random() % SheetCapacity, ' ');
    for (auto& c : s) c = alphabet[random() % alphabet.size()];
    out.push_back({"Random", s});
  }
  return out;
}

// These numbers are set independently of the Sheet's text, so the two may contradict each other.
// The full-Sheet test takes entry 0 by index and expects years counted from 1975; keep that date
// first.
const std::int32_t kFields[][3] = {
    {29, 12, 1975}, {0, 0, 0}, {INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}, {-1, 13, -2024}, {32, 0, 99999},
};

// Fills the bytes past the written part, where no read may reach.
void FillLeftovers(const std::string& pattern) {
  // Starts at SheetLen, so it must run after the content is appended, and leaves SheetLen as it
  // is. On a full Sheet it writes nothing. The pattern must not be empty, as its size is the
  // divisor.
  for (std::int32_t i = SheetLen; i < SheetCapacity; ++i) {
    Sheet[i] = static_cast<std::uint8_t>(pattern[(i - SheetLen) % pattern.size()]);
  }
}

std::vector<DrawnText> DrawGarbage(const std::string& content, const std::int32_t* fields, const std::string& leftovers) {
  SheetReset();
  SheetAppend(content);
  FillLeftovers(leftovers);
  BirthDay = fields[0];
  BirthMonth = fields[1];
  BirthYear = fields[2];
  // Runs after the leftovers are in place, so both the grid lines and the chart are made with them
  // behind the written part.
  WriteGridLines();
  RecordingCanvas canvas;
  DrawChart(canvas, ReadChartReadings(kClock2024));
  return canvas.Draws();
}

TEST(DrawChartRobustness, AnySheetDrawsABoundedChartFromItsWrittenPartOnly) {
  std::size_t index = 0;
  for (const auto& g : GarbageSheets()) {
    // The index rises before the trace prints it, so case #n used entry (n - 1) % 6: case #8 used
    // entry 1, the date of zeros.
    const auto& fields = kFields[index++ % std::size(kFields)];
    SCOPED_TRACE(::testing::Message() << g.name << " #" << index);
    // The leftovers look like complete tagged lines, so a search running past the end would find
    // something to draw.
    const auto draws = DrawGarbage(g.content, fields, "\r\n.12#\r\n:1(2)3#\r\n|\r\n]");
    EXPECT_LE(SheetLen, SheetCapacity);
    // The content must still stand at the front unchanged, cut at the capacity if it was longer.
    EXPECT_EQ(SheetContent().substr(0, g.content.size()), g.content.substr(0, SheetCapacity));
    EXPECT_LT(draws.size(), 2000u);
    for (const auto& d : draws) {
      // A small negative y is allowed because rows of digits climb in steps of 12 pixels, and the
      // top one may be partly cut off by the image's edge.
      EXPECT_TRUE(d.x >= 0 && d.x < 640 && d.y > -12 && d.y < 480) << d.x << "," << d.y << " " << d.text;
    }
    // Other leftovers, same chart: nothing past the written part was read.
    EXPECT_EQ(DrawGarbage(g.content, fields, "9@<~"), draws);
  }
}

TEST(DrawChartRobustness, FullSheetDropsItsOwnLinesAndStillDrawsEverySheetSlot) {
  const std::string text = Sheet29121975().Text();
  // Blanks pad the text to exactly SheetCapacity, so the leftovers given here have no room to be
  // written.
  const auto draws = DrawGarbage(text + std::string(SheetCapacity - text.size(), ' '), kFields[0], "~|");
  EXPECT_EQ(SheetLen, SheetCapacity);
  EXPECT_TRUE(Contains(draws, {215, 46, FontColour::Black, "9(36)"}));
  EXPECT_TRUE(Contains(draws, {30, 350, FontColour::Black, "4. od r. 2029 - 54 r.: 7(25)"}));
  // No "|" line could be written: the Saturn-cross slot stays empty.
  for (const auto& d : draws) EXPECT_FALSE(d.x == 215 && d.y == 110) << d.text;
}

}  // namespace
}  // namespace numchart::testing
