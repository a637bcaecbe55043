/*
 * Recomputes the working of a chart's readings from the typed date and the clock and collects what
 * disagrees. ReadingsToCheck flattens the slots and the three tables into one list; CheckWorking
 * derives a single Facts from the date and gives each named reading a ReadingCheck of its own.
 * That walks the steps in order and remembers the results and looked-up texts of the steps behind
 * it, so a step can lean only on what came before. A fault is stored as text and the walk goes on,
 * so one run reports the faults of the whole chart.
 */
#include "support/working_checker.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

#include "chart/readings_explain.h"
#include "sheet/working_text.h"

namespace numchart::testing_support {

namespace {

using Int = std::int64_t;

// The constants the rules write: the transformation's 36 and the cycles'
// 9, 18, 27; the Chinese cycles' 1900, 12 and 10; the week's 7 and the
// year before's 1; the days of a common year, before each month, and the
// leap day or none.
const std::set<Int> kConstants = {0,   1,   7,   9,   10,  12,  18,  27,  31,  36,  59,  90,
                                  120, 151, 181, 212, 243, 273, 304, 334, 365, 1900};

// The levels each value belongs to, as the rules list them (0 mentalna to
// 5 energicka); 11 is the master number.
std::set<int> LevelsOf(Int value) {
  // 11 needs an entry of its own because a master number is looked up whole: it belongs to level
  // 2, while its digit 1 would give level 3.
  switch (value) {
    case 0: return {1};
    case 1: return {3};
    case 2: return {1, 2};
    case 3: return {0};
    case 4: return {4};
    case 5: return {3};
    case 6: return {2};
    case 7: return {1, 2, 4, 5};
    case 8: return {0, 3, 5};
    case 9: return {0, 1, 5};
    case 11: return {2};
    // Other values, 10 among them, have no level. CheckLevel then expects no level names and
    // reports that the value does not belong to the cell's level.
    default: return {};
  }
}
// Indexed by the numbers LevelsOf returns, so the order must follow them.
constexpr const char* kLevelNames[] = {"mentalna", "duchovna", "citliva", "vodcovska", "fyzicka", "energicka"};
// CheckLevel uses one column number for this array and for Facts::columns; both must keep the same
// order.
const std::string kColumnNames[] = {"den", "mesiac", "rok", "KS", "medzi"};

// Spaces, dots and the bytes of multi-byte characters drop out, but leading zeros stay: "05" gives
// "05", so a typed zero counts among the date's digits.
std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

// "05" gives 5 and a text without digits gives 0. The cap is applied after each digit, so a very
// long input stays at 1,000,000,000 instead of overflowing.
Int NumberOf(const std::string& text) {
  const std::string digits = DigitsOf(text);
  Int n = 0;
  for (char c : digits) n = std::min<Int>(n * 10 + (c - '0'), 1'000'000'000);
  return n;
}

// n/10 + n%10 leaves the same remainder by 9 as n, so the loop ends at the repeated digit sum: 38
// -> 11 -> 2, and 123 -> 15 -> 6. A master number is not kept here; 11 becomes 2.
Int Reduced(Int n) {
  while (n > 9) n = n / 10 + n % 10;
  return n;
}

// The Gregorian rule: 1900 is no leap year, 2000 is one.
bool Leap(Int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// Everything the checker knows of the date, worked out here and nowhere else.
struct Facts {
  Int day, month, year, yearNow;
  std::string timeOfDay;
  std::string digits;             // the date's digits as typed
  Int sum, number;                // the karmic sum unreduced and reduced
  std::string karmicDigits;       // the number's digits, then the sum's when above 9
  std::string columns[5];         // the level table's columns: den, mesiac, rok, KS, medzi
  // All three are indexed by the digit itself; zeros[d] counts the zeros that stand directly after
  // a d in the date.
  Int dateCounts[10] = {}, karmicCounts[10] = {}, zeros[10] = {};

  explicit Facts(const CheckedDate& date)
      : day(NumberOf(date.day)), month(NumberOf(date.month)), year(NumberOf(date.year)), yearNow(date.clock.year),
        timeOfDay(date.clock.timeOfDay), digits(DigitsOf(date.day) + DigitsOf(date.month) + DigitsOf(date.year)) {
    sum = 0;
    for (char c : digits) sum += c - '0';
    number = Reduced(sum);
    // A sum up to 9 is its own reduction and is written once, or its digit would count double. For
    // 10.10.1990 the sum is 21 and the number 3, which gives "321".
    karmicDigits = std::to_string(number) + (sum > 9 ? std::to_string(sum) : "");
    columns[0] = DigitsOf(date.day), columns[1] = DigitsOf(date.month), columns[2] = DigitsOf(date.year);
    columns[3] = std::to_string(number), columns[4] = sum > 9 ? std::to_string(sum) : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
      const int d = digits[i] - '0';
      ++dateCounts[d];
      // Day, month and year run together here, so a month's leading zero belongs to the day's last
      // digit. 10.10.1990 gives zeros[1] = 2 and zeros[9] = 1. A zero after another zero is not
      // counted: 2000 adds only one to zeros[2].
      if (d == 0 && i > 0 && digits[i - 1] != '0') ++zeros[digits[i - 1] - '0'];
    }
    for (char c : karmicDigits) ++karmicCounts[c - '0'];
  }
  // -1 for anything but 1 to 9 can equal no real count, so a step with such a digit fails its
  // comparison, and the arrays are not read out of range.
  Int Copies(Int digit) const { return digit >= 1 && digit <= 9 ? dateCounts[digit] + karmicCounts[digit] : -1; }
  // The karmic number is left out on purpose of the check: a step may use it only after a Given
  // step has introduced it or an earlier step has computed it.
  bool IsDateValue(Int n) const { return n == day || n == month || n == year || n == yearNow; }
  std::tuple<Int, Int, Int> Date() const { return {year, month, day}; }
};

// The arrays hold day, month, year. Turned round to year, month, day, the tuples compare in the
// order of the calendar.
std::tuple<Int, Int, Int> Triple(const Int (&d)[3]) { return {d[2], d[1], d[0]}; }

// Both ends belong to the span. With two different months only those two are tested, so a span may
// cross the new year: 20.12. to 10.1. takes in 25.12. and 5.1. A span must not cover a whole month
// between its ends.
bool InDaySpan(Int day, Int month, const Step& s) {
  const Int fromDay = s.from[0], fromMonth = s.from[1], toDay = s.to[0], toMonth = s.to[1];
  if (fromMonth == toMonth) return month == fromMonth && day >= fromDay && day <= toDay;
  return (month == fromMonth && day >= fromDay) || (month == toMonth && day <= toDay);
}

// Both years are counted, and from > to gives 0 days.
Int YearDays(Int from, Int to) {
  Int days = 0;
  for (Int y = from; y <= to; ++y) days += Leap(y) ? 366 : 365;
  return days;
}

// Serves one reading and one call of Run, since the remembered results and faults are not cleared.
// It keeps references, so the reading and the facts must outlive it.
class ReadingCheck {
 public:
  ReadingCheck(const CheckedReading& reading, const Facts& facts) : r_(reading), f_(facts) {}

  std::vector<std::string> Run() {
    // i_ is a member so that Fault can name the current step. After the loop it equals the number
    // of steps, and the faults about the last text then name none.
    for (i_ = 0; i_ < r_.steps.size(); ++i_) {
      const Step& s = r_.steps[i_];
      Check(s);
      // Inserted after the check, so a step cannot justify a number by its own result. A wrong
      // result is inserted too; it is reported once and not again by each step that uses it.
      if (s.operation != Operation::Note && s.operation != Operation::Shows) known_.insert(s.result);
      if (s.operation == Operation::LookUp) texts_.insert(s.texts.begin(), s.texts.end());
    }
    // A reading without a text may have steps that end in no Shows.
    if (!r_.text.empty()) {
      if (r_.steps.empty() || r_.steps.back().operation != Operation::Shows || r_.steps.back().texts.empty()) {
        Fault("the last step shows no text");
      } else if (r_.steps.back().texts[0] != r_.text) {
        Fault("the last step shows \"" + r_.steps.back().texts[0] + "\", the chart \"" + r_.text + "\"");
      }
    }
    return faults_;
  }

 private:
  void Fault(const std::string& what) {
    const std::vector<std::string> lines = WorkingText(r_.steps);
    std::string where = r_.name + ": " + r_.text;
    if (i_ < r_.steps.size()) where += ", step " + std::to_string(i_ + 1) + " (" + StepLine() + ")";
    faults_.push_back(where + ": " + what);
  }

  std::string StepLine() const { return WorkingText({r_.steps[i_]}).front(); }

  void Expect(bool holds, const std::string& what) {
    if (!holds) Fault(what);
  }

  // A number the step uses: the date's, or an earlier step's result.
  void Used(Int n) { Expect(known_.count(n) > 0 || f_.IsDateValue(n), std::to_string(n) + " comes from no earlier step"); }

  // A term is one of three things: a constant of the rules, the number of copies of a digit, or a
  // plain number that must be known already.
  void UsedTerm(const Term& t) {
    if (t.fromTable) {
      Expect(kConstants.count(t.value) > 0, std::to_string(t.value) + " is no constant of the rules");
    } else if (t.digit > 0) {
      Expect(t.value == f_.Copies(t.digit), "digit " + std::to_string(t.digit) + " occurs " +
                                                std::to_string(f_.Copies(t.digit)) + " times, not " +
                                                std::to_string(t.value));
    } else {
      Used(t.value);
    }
  }

  // With a digit set, value is its number of copies: digit 9 with value 3 is worth 27. The minus
  // sign applies to the whole term.
  static Int Value(const Term& t) { return (t.minus ? -1 : 1) * (t.digit > 0 ? t.digit * t.value : t.value); }

  void Check(const Step& s) {
    switch (s.operation) {
      case Operation::Given: return CheckGiven(s);
      case Operation::DateDigits: {
        std::string digits;
        Int total = 0;
        for (const Term& t : s.terms) digits += static_cast<char>('0' + t.value), total += t.value;
        // Compared as text, so the order of the digits and the zeros count, not only their sum.
        Expect(digits == f_.digits, "the date's digits are " + f_.digits);
        return Expect(total == s.result, "the sum is " + std::to_string(total));
      }
      case Operation::Split: return CheckSplit(s);
      case Operation::Sum: {
        Int total = 0;
        for (const Term& t : s.terms) UsedTerm(t), total += Value(t);
        return Expect(total == s.result, "the sum is " + std::to_string(total));
      }
      case Operation::Mod: {
        if (s.terms.size() != 2) return Fault("a remainder of two numbers");
        Used(s.terms[0].value);
        UsedTerm(s.terms[1]);
        const Int b = s.terms[1].value;
        // The remainder of a negative number is lifted into 0 to b-1: for -1 mod 12, C++ gives -1,
        // then -1+12 = 11. The test for 0 comes first and keeps the division from running.
        return Expect(b != 0 && ((s.terms[0].value % b) + b) % b == s.result, "the remainder is wrong");
      }
      case Operation::Distance: {
        if (s.terms.size() != 2) return Fault("a distance of two numbers");
        Used(s.terms[0].value);
        Used(s.terms[1].value);
        return Expect(std::abs(s.terms[0].value - s.terms[1].value) == s.result, "the distance is wrong");
      }
      case Operation::YearDays: {
        // Counts only the full years between the date's year and the turn from 2000 to 2001: 1998
        // gives 1999 to 2000, which is 731 days, and 2003 gives 2001 to 2002, which is 730. For
        // 2000 and 2001 the range is empty.
        const Int from = f_.year <= 2000 ? f_.year + 1 : 2001, to = f_.year <= 2000 ? 2000 : f_.year - 1;
        Expect(s.terms.size() == 2 && s.terms[0].value == from && s.terms[1].value == to,
               "the years counted are " + std::to_string(from) + " to " + std::to_string(to));
        return Expect(s.result == YearDays(from, to), "those years have " + std::to_string(YearDays(from, to)) + " days");
      }
      case Operation::Count: return CheckCount(s);
      case Operation::Weight: {
        // Two 2s weigh 22 and two 4s weigh 44, not 4 and 8. The row holds the digit and the single
        // term its number of copies.
        Expect(s.terms.size() == 1 && s.terms[0].value == 2 && f_.Copies(s.row) == 2 && (s.row == 2 || s.row == 4),
               "only a digit 2 or 4 that occurs exactly twice has a weight of its own");
        return Expect(s.result == 11 * s.row, "the weight is " + std::to_string(11 * s.row));
      }
      case Operation::LookUp: return CheckLookUp(s);
      case Operation::Letters: {
        // Each letter's value is the capital's, which later steps add up.
        Int total = 0;
        for (std::size_t l = 0; l < s.terms.size(); ++l) {
          const std::string capital = l * 2 + 1 < s.texts.size() ? s.texts[l * 2 + 1] : "";
          const bool isCapital = capital.size() == 1 && capital[0] >= 'A' && capital[0] <= 'Z';
          Expect(isCapital, "a letter counts as a capital A to Z");
          if (isCapital) Expect(s.terms[l].value == (capital[0] - 'A') % 9 + 1, capital + " is worth " + std::to_string((capital[0] - 'A') % 9 + 1));
          known_.insert(s.terms[l].value);
          total += s.terms[l].value;
        }
        return Expect(total == s.result, "the letters add up to " + std::to_string(total));
      }
      case Operation::Note: return;
      case Operation::Shows: {
        for (const Term& t : s.terms) Used(t.value);
        // texts[0] is the whole text shown. The pieces after it must each come from an earlier
        // look-up and appear inside it.
        for (std::size_t p = 1; p < s.texts.size(); ++p) {
          Expect(texts_.count(s.texts[p]) > 0, "\"" + s.texts[p] + "\" was looked up by no earlier step");
          Expect(!s.texts.empty() && s.texts[0].find(s.texts[p]) != std::string::npos,
                 "the text does not show \"" + s.texts[p] + "\"");
        }
        return;
      }
    }
  }

  void CheckGiven(const Step& s) {
    for (const Term& t : s.terms) {
      Int expected = 0;
      switch (t.field) {
        case Field::Day: expected = f_.day; break;
        case Field::Month: expected = f_.month; break;
        case Field::Year: expected = f_.year; break;
        case Field::YearNow: expected = f_.yearNow; break;
        case Field::DateNumber: expected = f_.number; break;
      }
      Expect(t.value == expected, "the date gives " + std::to_string(expected));
    }
    // With several terms, such as month, day and year given together, there is no single value to
    // compare the result with.
    if (s.terms.size() == 1) Expect(s.result == s.terms[0].value, "a value given is its own result");
  }

  void CheckSplit(const Step& s) {
    Used(s.of);
    const Int n = s.of;
    std::vector<Int> parts;
    Int total = 0;
    for (const Term& t : s.terms) parts.push_back(t.value), total += t.value;
    // Either all but the last digit and the last digit, or four digits apart: 29 gives 2 and 9,
    // 1975 gives 1, 9, 7, 5. Leading zeros are part of the form, so 5 splits into 0 and 5.
    const std::vector<Int> tens = {n / 10, n % 10}, groups = {n / 1000, n % 1000 / 100, n % 100 / 10, n % 10};
    Expect(parts == tens || parts == groups, "these are not the parts of " + std::to_string(n));
    Expect(total == s.result, "the sum is " + std::to_string(total));
  }

  void CheckCount(const Step& s) {
    const Int d = s.of;
    if (d < 1 || d > 9) return Fault("a digit from 1 to 9 is counted");
    switch (s.where) {
      case 0: return Expect(s.result == f_.dateCounts[d], "the date has " + std::to_string(f_.dateCounts[d]));
      case 1: return Expect(s.result == f_.karmicCounts[d], "the karmic sum has " + std::to_string(f_.karmicCounts[d]));
      case 2: return Expect(s.result == f_.zeros[d], "the date has " + std::to_string(f_.zeros[d]) + " such zeros");
      // The combined count: the first term is the copies from date and karmic sum, which an
      // earlier step must have added up, and the second the zeros. For the 1 of 10.10.1990 these
      // are 4 and 2.
      case 3:
        if (s.terms.size() != 2) return Fault("the copies and the zeros written");
        Used(s.terms[0].value);
        Expect(s.terms[0].value == f_.Copies(d) && s.result == s.terms[0].value,
               "the grid has " + std::to_string(f_.Copies(d)) + " copies");
        return Expect(s.terms[1].value == f_.zeros[d], "the date has " + std::to_string(f_.zeros[d]) + " such zeros");
      default: return Fault("counted nowhere");
    }
  }

  // Stricter than Used: the row must be the result of the step directly before, as when 75 mod 12
  // = 3 leads to row 3. Note and Shows steps compute nothing and do not count.
  void RowOfStepBefore(const Step& s) {
    const bool holds = i_ > 0 && r_.steps[i_ - 1].result == s.row && r_.steps[i_ - 1].operation != Operation::Note &&
                       r_.steps[i_ - 1].operation != Operation::Shows;
    Expect(holds, "row " + std::to_string(s.row) + " is not what the step before computed");
  }

  void CheckLookUp(const Step& s) {
    const auto dayIsDate = [&] { Expect(s.on[0] == f_.day && s.on[1] == f_.month, "the day looked up is not the date's"); };
    const auto dateIsDate = [&] {
      Expect(Triple(s.on) == f_.Date(), "the date looked up is not the date's");
    };
    switch (s.table) {
      case Table::Traits: return Expect(s.row == f_.day, "the traits are looked up by the day");
      case Table::Trees:
      case Table::Zodiac:
        dayIsDate();
        return Expect(InDaySpan(f_.day, f_.month, s), "the date lies outside the span found");
      case Table::Weekdays:
      case Table::Animals:
      case Table::YearElements: return RowOfStepBefore(s);
      case Table::NewYears:
        dateIsDate();
        // A from day of 0 marks a date before the table; to then holds the table's first date.
        if (s.from[0] == 0) {
          Expect(f_.Date() < Triple(s.to), "the date is not before the table");
          return Expect(s.result == s.to[2] - 1, "the year before the table's first");
        }
        Expect(Triple(s.from) <= f_.Date() && f_.Date() <= Triple(s.to), "the date lies outside the span found");
        // The table opens on 1 January 1900 with the end of the year 1899.
        if (Triple(s.from) == std::tuple<Int, Int, Int>{1900, 1, 1}) return Expect(s.result == 1899, "1.1.1900 lies in 1899");
        return Expect(s.result == s.from[2], "a Chinese year bears the number of the year it begins in");
      case Table::NewYearRule: {
        dateIsDate();
        // Before 1900 the Chinese year is taken to begin on 22 January: 22.1.1850 lies in 1850,
        // 21.1.1850 in 1849.
        const Int chinese = f_.month >= 2 || (f_.month == 1 && f_.day >= 22) ? f_.year : f_.year - 1;
        Expect(f_.year < 1900, "the rule holds before 1900 only");
        return Expect(s.result == chinese, "by the rule the Chinese year is " + std::to_string(chinese));
      }
      case Table::NoNewYear:
        dateIsDate();
        return Expect(f_.Date() > Triple(s.to), "the date is inside the table");
      case Table::Levels: return CheckLevel(s);
      case Table::Clock: return Expect(s.texts.size() == 1 && s.texts[0] == f_.timeOfDay, "the clock says " + f_.timeOfDay);
    }
  }

  void CheckLevel(const Step& s) {
    Expect(s.column == r_.levelColumn, "column " + std::to_string(s.column) + " is not the cell's own");
    // The column indexes two arrays below, so a wrong one, already reported, must stop here.
    if (s.column < 0 || s.column > 4) return;
    Expect(s.label == kColumnNames[s.column], "the step names column " + s.label + ", not " + kColumnNames[s.column]);
    const std::string& source = f_.columns[s.column];
    // The year's column is left out, so it is always read digit by digit.
    const bool master = (s.column == 0 || s.column == 1 || s.column == 3 || s.column == 4) && NumberOf(source) == 11 &&
                        !source.empty();
    if (master) {
      Expect(s.row == 11, "the column holds the master number 11");
    } else {
      Expect(s.row >= 0 && s.row <= 9 && source.find(static_cast<char>('0' + s.row)) != std::string::npos,
             "the column's digits " + source + " have no " + std::to_string(s.row));
    }
    std::vector<std::string> names;
    // LevelsOf returns a sorted set, so the step must list its level names in ascending order: for
    // 9 mentalna, duchovna, energicka.
    for (int level : LevelsOf(s.row)) names.emplace_back(kLevelNames[level]);
    Expect(s.texts == names, "the value's levels are others");
    Expect(r_.levelRow >= 0 && LevelsOf(s.row).count(r_.levelRow) > 0, "the value does not belong to the cell's level");
  }

  const CheckedReading& r_;
  const Facts& f_;
  std::size_t i_ = 0;
  std::set<Int> known_;
  std::set<std::string> texts_;
  std::vector<std::string> faults_;
};

// Pairs the cells of the texts and the steps by position and stops at the shorter of the two, in
// rows as in cells.
template <typename NameOf>
void AddTable(std::vector<CheckedReading>& out, const TextTable& texts, const StepsTable& steps, NameOf name,
              bool levels = false) {
  for (std::size_t r = 0; r < texts.size() && r < steps.size(); ++r) {
    for (std::size_t c = 0; c < texts[r].size() && c < steps[r].size(); ++c) {
      CheckedReading reading{name(static_cast<int>(r), static_cast<int>(c)), texts[r][c], steps[r][c]};
      // Row 0 and column 0 are headers, so the cell at row 2, column 1 becomes level 1, column 0.
      // Headers get -1.
      if (levels) reading.levelRow = static_cast<int>(r) - 1, reading.levelColumn = static_cast<int>(c) - 1;
      out.push_back(std::move(reading));
    }
  }
}

}  // namespace

std::vector<CheckedReading> ReadingsToCheck(const ChartReadings& readings) {
  std::vector<CheckedReading> out;
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot slot = static_cast<Slot>(i);
    // An empty slot becomes a reading with an empty text, and its steps are still checked.
    out.push_back({SlotName(slot), readings[slot].value_or(""), SlotSteps(readings, slot)});
  }
  AddTable(out, PyramidRows(readings), PyramidStepRows(readings), PyramidCellName);
  AddTable(out, GridRows(readings), GridStepRows(readings), GridCellName);
  AddTable(out, LevelRows(readings), LevelStepRows(readings), LevelCellName, true);
  return out;
}

std::vector<std::string> CheckReading(const CheckedReading& reading, const CheckedDate& date) {
  const Facts facts(date);
  return ReadingCheck(reading, facts).Run();
}

std::vector<std::string> CheckWorking(const ChartReadings& readings, const CheckedDate& date) {
  const Facts facts(date);
  std::vector<std::string> faults;
  for (const CheckedReading& reading : ReadingsToCheck(readings)) {
    // The headers and the level names show text but are no readings.
    if (reading.name.empty()) continue;
    // Every reading with a text has its working; only the Chinese sign past
    // the table's end has working without a text.
    if (!reading.text.empty() && reading.steps.empty()) faults.push_back(reading.name + ": no working");
    // Also runs for readings without a text, so their steps must hold as well.
    for (std::string& fault : ReadingCheck(reading, facts).Run()) faults.push_back(std::move(fault));
  }
  return faults;
}

}  // namespace numchart::testing_support
