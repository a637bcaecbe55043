#include "chart/level_table.h"

#include <string>

#include "chart/background.h"
#include "chart/sheet_scan.h"
#include "sheet/sheet.h"

namespace numchart {

std::int32_t LevelRowCount[kLevelRows] = {};

namespace {

constexpr int kRowY[kLevelRows] = {320, 340, 360, 380, 400, 420};

// Bit r set: the value belongs to row r (mentalna, duchovna, citliva,
// vodcovska, fyzicka, energicka).
unsigned RowsOf(int value) {
  switch (value) {
    case 0: return 0b000010;
    case 1: return 0b001000;
    case 2: return 0b000110;
    case 3: return 0b000001;
    case 4: return 0b010000;
    case 5: return 0b001000;
    case 6: return 0b000100;
    case 7: return 0b110110;
    case 8: return 0b101001;
    case 9: return 0b100011;
    case 11: return 0b000100;
    default: return 0;
  }
}

constexpr int kMaster = 11;

struct Column {
  Canvas& canvas;
  int x0;

  void Place(int value, std::string_view text) { PlaceLevelEntry(canvas, x0, value, text); }

  void PlaceDigit(int b) {
    if (b < '0' || b > '9') return;
    const char text[] = {static_cast<char>(b), ','};
    Place(b - '0', std::string_view(text, 2));
  }

  // From the cursor through the first byte of stops: one master entry when
  // the number there is 11 and masters are allowed, else one entry per digit.
  // Returns the byte that ended the run (0 at the end of the Sheet).
  int Fill(std::string_view stops, bool masterAllowed) {
    for (auto& c : LevelRowCount) c = 0;
    const auto start = SheetPos;
    const bool master = masterAllowed && SheetReadNumber() == kMaster;
    SheetSeek(start);
    if (master) Place(kMaster, "11,");
    return ReadThrough(stops, [&](int b) {
      if (!master) PlaceDigit(b);
    });
  }
};

}  // namespace

void PlaceLevelEntry(Canvas& canvas, int x0, int value, std::string_view text) {
  const std::int64_t w = canvas.TextWidth("a");
  const unsigned rows = RowsOf(value);
  for (int r = 0; r < kLevelRows; ++r) {
    if (!(rows & (1u << r))) continue;
    const std::int64_t x = x0 + w * (2 * std::int64_t{LevelRowCount[r]} + 1);
    // Entries run to the right; past the image edge they only pile up.
    if (x < kChartWidth) canvas.TextOut(static_cast<int>(x), kRowY[r], text);
    ++LevelRowCount[r];
  }
}

void DrawLevelTable(Canvas& canvas) {
  SheetSeek(0);
  Column{canvas, 367}.Fill(".", true);   // den: up to the first "."
  Column{canvas, 407}.Fill(".", true);   // mesiac: up to the second "."
  Column{canvas, 455}.Fill("#", false);  // rok: up to the "#" that ends the date

  // The "!" line is never in the head, so it is searched from the start;
  // without it the cursor stays at 0 for the next search.
  SheetSeek(0);
  if (!SkipPastOrStay('!')) return;
  if (Column{canvas, 527}.Fill("(#", true) == '(') Column{canvas, 567}.Fill(")", true);
}

}  // namespace numchart
