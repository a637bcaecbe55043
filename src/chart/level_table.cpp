#include "chart/level_table.h"

#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"
#include "sheet/sheet_scan.h"

namespace numchart {

std::int32_t LevelRowCount[kLevelRows] = {};

namespace {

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

// The rows an entry of the column belongs to, looked up by its value.
Step EntryStep(const LevelEntry& e, int column) {
  std::vector<std::string> rows;
  for (int r = 0; r < kLevelRows; ++r) {
    if (InLevelRow(e.value, r)) rows.emplace_back(kLevelRowNames[r]);
  }
  Step step = LookUpStep(Table::Levels, e.value, std::move(rows));
  step.column = column;
  step.label = kLevelHeaders[column + 1].text;
  return step;
}

// From the cursor through the first byte of stops: one master entry when
// the number there is 11 and masters are allowed, else one entry per digit.
// Returns the byte that ended the run (0 at the end of the Sheet).
int ReadColumn(std::vector<LevelEntry>& column, std::string_view stops, bool masterAllowed) {
  const auto start = SheetPos;
  const bool master = masterAllowed && SheetReadNumber() == kMaster;
  SheetSeek(start);
  if (master) column.push_back({kMaster, "11,"});
  return ReadThrough(stops, [&](int b) {
    if (!master && b >= '0' && b <= '9') column.push_back({b - '0', {static_cast<char>(b), ','}});
  });
}

}  // namespace

LevelTableReadings ReadLevelTable() {
  constexpr char kDot[] = {SheetDateSeparator};
  constexpr char kEnd[] = {SheetFieldEnd};
  constexpr char kSumEnds[] = {'(', SheetFieldEnd};
  LevelTableReadings table;
  auto& [den, mesiac, rok, karmicSum, between] = table.columns;
  SheetSeek(0);
  ReadColumn(den, {kDot, 1}, true);      // up to the first date separator
  ReadColumn(mesiac, {kDot, 1}, true);   // up to the second
  ReadColumn(rok, {kEnd, 1}, false);     // up to the end of the date section
  // The DateNumber line is never in the head, so it is searched from the
  // start; without it the cursor stays at 0 for the next search.
  SheetSeek(0);
  if (!SkipPastOrStay(SheetMarker::DateNumber)) return table;
  if (ReadColumn(karmicSum, {kSumEnds, 2}, true) == '(') ReadColumn(between, ")", true);
  return table;
}

bool InLevelRow(int value, int row) { return (RowsOf(value) & (1u << row)) != 0; }

std::vector<std::vector<std::string>> LevelTableCells(const LevelTableReadings& table,
                                                      std::vector<std::vector<Steps>>* steps) {
  std::vector<std::vector<std::string>> cells(kLevelRows, std::vector<std::string>(kLevelColumns));
  if (steps != nullptr) steps->assign(kLevelRows, std::vector<Steps>(kLevelColumns));
  std::vector<std::vector<std::vector<std::int64_t>>> values(kLevelRows, std::vector<std::vector<std::int64_t>>(kLevelColumns));
  for (int c = 0; c < kLevelColumns; ++c) {
    for (const LevelEntry& e : table.columns[c]) {
      for (int r = 0; r < kLevelRows; ++r) {
        if (!InLevelRow(e.value, r)) continue;
        cells[r][c] += e.text;
        values[r][c].push_back(e.value);
        if (steps != nullptr) (*steps)[r][c].push_back(EntryStep(e, c));
      }
    }
  }
  if (steps != nullptr) {
    for (int r = 0; r < kLevelRows; ++r) {
      for (int c = 0; c < kLevelColumns; ++c) {
        if (!cells[r][c].empty()) (*steps)[r][c].push_back(ShowsStep(cells[r][c], values[r][c]));
      }
    }
  }
  return cells;
}

void PlaceLevelEntry(Canvas& canvas, int x0, int value, std::string_view text) {
  const std::int64_t w = canvas.TextWidth("a");
  for (int r = 0; r < kLevelRows; ++r) {
    if (!InLevelRow(value, r)) continue;
    const std::int64_t x = x0 + w * (2 * std::int64_t{LevelRowCount[r]} + 1);
    // Entries run to the right; past the image edge they only pile up.
    if (x < kChartWidth) canvas.TextOut(static_cast<int>(x), LevelEntryY(r), text);
    ++LevelRowCount[r];
  }
}

void DrawLevelTable(Canvas& canvas, const LevelTableReadings& table) {
  for (int c = 0; c < kLevelColumns; ++c) {
    if (table.columns[c].empty()) continue;
    for (auto& count : LevelRowCount) count = 0;
    for (const LevelEntry& e : table.columns[c]) PlaceLevelEntry(canvas, LevelColumnX(c), e.value, e.text);
  }
}

}  // namespace numchart
