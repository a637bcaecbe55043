/*
 * Holds expected workings as plain data: each entry joins a typed date, the place of one reading
 * in the chart and the lines its working should consist of. The small helper functions build the
 * place, so an entry reads as a slot or a cell, and HandWorkingTable hands out the whole list. The
 * entries share no state and their order carries no meaning, but the lines inside an entry stand
 * in the order of the calculation, since later lines use the results of earlier ones.
 */
#pragma once
// The working of each kind of reading (a slot, a grid cell, a level entry,
// a pyramid number, the challenges) for a few dates, worked out by hand from
// the rules, never taken from the program's output. The dates are the
// rules' own examples: 29.12.1975, 5.12.1975 (the pyramid's), 10.10.1990
// (the grid's) and 19.10.1989 (the cycles').
#include <string>
#include <vector>

#include "chart/chart_readings.h"

namespace numchart::testing_support {

// A fixed time and year, so that a chart drawn with this clock does not change with the day the
// tests run. The years in the cycles' lines come from the birth year instead, as in 1975+42 =
// 2017.
inline const ChartClock kHandClock{"12:00:00", 2024};

// Where the reading stands: a slot, or a cell of a table (rows and cells as
// GridRows, LevelRows and PyramidRows have them).
struct HandReading {
  // Decides which of the fields below count: slot for Kind::Slot, row and column for the other
  // three. It has no default, so each place must state its kind.
  enum class Kind { Slot, Grid, Level, Pyramid } kind;
  Slot slot = Slot::Date;
  // Positions in the level table include the headers: duchovna and den are row 2, column 1, while
  // CheckedReading counts the same cell as level 1, column 0.
  int row = 0, column = 0;
};
// Row and column keep their 0 and mean nothing for a slot.
inline HandReading SlotReading(Slot slot) { return {HandReading::Kind::Slot, slot}; }
// Slot::Date is written only because row and column come after it in the braces. Digit 3 stands at
// 1,1, digit 9 at 1,3 and digit 1 at 3,1; column 4 holds a row's weighted sum. For 10.10.1990,
// digit 1 occurs three times in 10101990 and once in the karmic 321, which makes 4, and two zeros
// follow it in the date: 111100.
inline HandReading GridCell(int row, int column) { return {HandReading::Kind::Grid, Slot::Date, row, column}; }
// Level 1 mentalna to 6 energicka; column 1 den to 5 medzi.
inline HandReading LevelCell(int level, int column) { return {HandReading::Kind::Level, Slot::Date, level, column}; }
// Row 0 the outer apex, 1 the inner apex, 2 the corners, 3 the base.
inline HandReading PyramidCell(int row, int column) { return {HandReading::Kind::Pyramid, Slot::Date, row, column}; }

// One example: what says in words which case of the rules it covers, at says where the reading
// stands, and lines is the full working, one text per line.
struct HandWorking {
  // Kept as typed, not as numbers, because a leading zero would be a digit of the date: "05" would
  // put a 0 in front of the karmic sum 5+1+2+1+9+7+5.
  std::string day, month, year;
  std::string what;
  HandReading at;
  // The last line carries the reading's text after "->", as in "3+6 = 9 -> 9(36)". Without an
  // arrow it ends in the bare result, as the pyramid's "2+5 = 7" does.
  std::vector<std::string> lines;
};

// A new entry needs its lines calculated by hand; copied from the program, they would agree with
// it even where it is wrong.
inline const std::vector<HandWorking>& HandWorkingTable() {
  static const std::vector<HandWorking> table = {
      // 29.12.1975: digits 2 9 1 2 1 9 7 5, sum 36, date number 9.
      {"29", "12", "1975", "the karmic sum: the date's digits, once reduced", SlotReading(Slot::KarmicSum),
       {"2+9+1+2+1+9+7+5 = 36", "3+6 = 9 -> 9(36)"}},
      {"29", "12", "1975", "the personality: the day 29 through 11, kept as a master number",
       SlotReading(Slot::Personality), {"deň: 29", "2+9 = 11", "tabuľka vlastností, deň 29: -Nevyvazenost -> 11-Nevyvazenost"}},
      {"29", "12", "1975", "the Saturn cross: the grid's copies, no weights", SlotReading(Slot::SaturnCross),
       {"uhlopriečky: 1*2+3*1+5*1+7*1+9*3 = 44", "stredný riadok: 2*2+5*1+8*0 = 9",
        "stredný stĺpec: 4*0+5*1+6*1 = 11 -> 44,9,11"}},
      {"29", "12", "1975", "the Chinese sign: the new year of 1975 on 11 February, 1976's on 31 January",
       SlotReading(Slot::ChineseSign),
       {"tabuľka čínskeho nového roka, 11.2.1975 až 30.1.1976: 29.12.1975 -> rok 1975", "1975-1900 = 75",
        "75 mod 12 = 3", "tabuľka zvierat, riadok 3 -> 4-Zajac, nemenný živel drevo(-)", "75 mod 10 = 5",
        "tabuľka živlov roka, riadok 5 -> drevo(-) -> 4-Zajac,drevo(-)"}},
      {"29", "12", "1975", "the bloom: the year's digit sum 22, then its digit", SlotReading(Slot::Bloom),
       {"rok: 1975", "1+9+7+5 = 22", "2+2 = 4 -> 4(22)"}},
      {"29", "12", "1975", "the challenges: 3, 2 and 4 against each other", SlotReading(Slot::Challenges),
       {"mesiac 12, deň 29, rok 1975", "1+2 = 3", "2+9 = 11", "1+1 = 2", "1+9+7+5 = 22", "2+2 = 4", "|3-2| = 1",
        "|4-2| = 2", "|4-3| = 1", "|1-2| = 1 -> 1,2,1,1"}},
      {"29", "12", "1975", "the grid's middle row: two 2s weigh 22", GridCell(2, 4),
       {"cifra 2 je v mriežke 2-krát: váha 22", "váhy: 22+5*1+8*0 = 27", "2+7 = 9 -> 9(27)"}},
      {"29", "12", "1975", "the grid's 9: twice in the date, once in the karmic sum 936", GridCell(1, 3),
       {"cifra 9 v dátume: 2-krát", "cifra 9 v karmickom súčte: 1-krát", "2+1 = 3", "3-krát 9 -> 999"}},
      {"29", "12", "1975", "the level duchovna of the day 29: the 2 and the 9", LevelCell(2, 1),
       {"cifra 2 zo stĺpca den: úrovne duchovna, citliva",
        "cifra 9 zo stĺpca den: úrovne mentalna, duchovna, energicka -> 2,9,"}},
      {"29", "12", "1975", "the pyramid's outer apex: the month's digit and the year's sum", PyramidCell(0, 0),
       {"1+2 = 3", "1+9+7+5 = 22", "3+22 = 25", "2+5 = 7"}},
      // 5.12.1975: digits 5 1 2 1 9 7 5, sum 30, date number 3.
      {"5", "12", "1975", "the karmic sum 3(30)", SlotReading(Slot::KarmicSum), {"5+1+2+1+9+7+5 = 30", "3+0 = 3 -> 3(30)"}},
      {"5", "12", "1975", "the pyramid's right corner: the year's sum 22 and the day 5", PyramidCell(2, 1),
       {"1+9+7+5 = 22", "22+5 = 27", "2+7 = 9"}},
      {"5", "12", "1975", "the challenges 2,1,1,1", SlotReading(Slot::Challenges),
       {"mesiac 12, deň 5, rok 1975", "1+2 = 3", "1+9+7+5 = 22", "2+2 = 4", "|3-5| = 2", "|4-5| = 1", "|4-3| = 1",
        "|2-1| = 1 -> 2,1,1,1"}},
      {"5", "12", "1975", "the second cycle: from 42, the day's and the year's parts", SlotReading(Slot::Cycle2),
       {"karmický súčet: 3", "36-3 = 33", "33+9 = 42", "0+5 = 5", "1+9+7+5 = 22", "5+22 = 27", "2+7 = 9",
        "1975+42 = 2017 -> 2. od r. 2017 - 42 r.: 9(27)"}},
      {"5", "12", "1975", "the grid's 3: only from the karmic sum's 3 and 30", GridCell(1, 1),
       {"cifra 3 v dátume: 0-krát", "cifra 3 v karmickom súčte: 2-krát", "0+2 = 2", "2-krát 3 -> 33"}},
      {"5", "12", "1975", "the level duchovna between: the 0 of 30", LevelCell(2, 5),
       {"cifra 0 zo stĺpca medzi: úrovne duchovna -> 0,"}},
      // 10.10.1990: digits 1 0 1 0 1 9 9 0, sum 21, date number 3.
      {"10", "10", "1990", "the grid's 1: three from the date, one from 321, two zeros after it", GridCell(3, 1),
       {"cifra 1 v dátume: 3-krát", "cifra 1 v karmickom súčte: 1-krát", "3+1 = 4", "nuly za 1 v dátume: 2-krát",
        "4-krát 1, potom 2-krát 0 -> 111100"}},
      {"10", "10", "1990", "the grid's 9 with the zero after it", GridCell(1, 3),
       {"cifra 9 v dátume: 2-krát", "cifra 9 v karmickom súčte: 0-krát", "2+0 = 2", "nuly za 9 v dátume: 1-krát",
        "2-krát 9, potom 1-krát 0 -> 990"}},
      {"10", "10", "1990", "the grid's middle row: one 2, from the karmic sum", GridCell(2, 4),
       {"váhy: 2*1+5*0+8*0 = 2"}},
      {"10", "10", "1990", "the level citliva between: the 2 of 21", LevelCell(3, 5),
       {"cifra 2 zo stĺpca medzi: úrovne duchovna, citliva -> 2,"}},
      // 19.10.1989: digits 1 9 1 0 1 9 8 9, sum 38, through 11 to 2.
      {"19", "10", "1989", "the first cycle: from 34, the month's and the day's parts", SlotReading(Slot::Cycle1),
       {"karmický súčet: 2", "36-2 = 34", "1+0 = 1", "1+9 = 10", "1+10 = 11", "1+1 = 2",
        "1989+34 = 2023 -> 1. od r. 2023 - 34 r.: 2(11)"}},
      {"19", "10", "1989", "the third cycle: the digits of the first two cycles' sums", SlotReading(Slot::Cycle3),
       {"karmický súčet: 2", "36-2 = 34", "34+18 = 52", "1+0 = 1", "1+9 = 10", "1+9+8+9 = 27", "1+10 = 11",
        "10+27 = 37", "1+1 = 2", "3+7 = 10", "1+0 = 1", "2+1 = 3", "1989+52 = 2041 -> 3. od r. 2041 - 52 r.: 3"}},
      {"19", "10", "1989", "the personality: 19 through 10 to 1", SlotReading(Slot::Personality),
       {"deň: 19", "1+9 = 10", "1+0 = 1", "tabuľka vlastností, deň 19: -Spoluucast -> 1-Spoluucast"}},
  };
  // The table is built at the first call and shared by all later ones, so the reference stays
  // valid while the tests run.
  return table;
}

}  // namespace numchart::testing_support
