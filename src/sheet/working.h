#pragma once
// The working behind the chart's readings: each step a value (what was done,
// with which numbers, giving what), recorded by the code that computes the
// reading into the trace of one run. The run owns the trace and hands it to
// the chart; nothing is global. Step text in Slovak comes from one renderer
// (working_text.h), for every surface alike.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace numchart {

// Every reading that a calculator below the chart records, and the ones the
// chart computes itself, in the order a reader meets them on the chart; the
// chart's layout maps each to its slot.
enum class Reading {
  Date, Time,
  Personality, KarmicSum, Karma, OuterTarot, SoulTarot, SaturnCross, Weekday,
  Zodiac, ZodiacElement, ChineseSign, ChineseElement, Tree,
  Childhood, GrowingUp, Bloom, Transformation,
  Cycle1, Cycle2, Cycle3, Cycle4,
  AnnualVibration, GrowthTarot, Challenges,
  // Only with a name: the name, its number, the vowels', the consonants' and the first name's.
  Name, NameNumber, VowelNumber, ConsonantNumber, FirstNameNumber,
};
inline constexpr int kReadingCount = static_cast<int>(Reading::FirstNameNumber) + 1;

// What a step does.
enum class Operation {
  Given,       // values of the date or of the clock, as the run has them
  DateDigits,  // the date's digits as typed, added up
  Split,       // a number taken apart (tens and last digit, or digit groups) and added up
  Sum,         // terms added (a term may be subtracted, or be a digit times its copies)
  Mod,         // a mod b, never negative
  Distance,    // |a-b|
  YearDays,    // the days of the years from a to b
  Count,       // how often a digit occurs in the date, in the karmic sum, or as zeros after it
  Weight,      // a digit's weight in the grid when it occurs exactly twice
  LookUp,      // a row of a table
  Letters,     // the letters of a name with their values: texts as typed, then the capital, a pair per letter
  Note,        // a remark without numbers
  Shows,       // the text the chart shows, made of the numbers and texts before it
};

// Where a Given value comes from.
enum class Field { Day, Month, Year, YearNow, DateNumber };

// The tables a look-up reads.
enum class Table {
  Traits, Trees, Zodiac, Weekdays, NewYears, NewYearRule, Animals, YearElements, Levels, Clock,
  NoNewYear,  // after the last new year of the table: no sign
};

// One number a step uses.
struct Term {
  std::int64_t value = 0;
  bool minus = false;      // subtracted
  bool fromTable = false;  // a constant of the rules (36, 1900, a month's first day...), not the date's
  int digit = 0;           // above 0: this digit times value, its copies
  Field field = Field::Day;  // for Given: which value of the date
  bool operator==(const Term&) const = default;
};

struct Step {
  Operation operation = Operation::Note;
  std::vector<Term> terms{};
  std::int64_t result = 0;
  // Split: the number taken apart. Count: the digit, and where it was
  // counted (0 date, 1 karmic sum, 2 zeros after it in the date, 3 the
  // copies and zeros the grid writes, terms copies and zeros).
  std::int64_t of = 0;
  int where = 0;
  // LookUp: the table, the row (and the column) read; for the tables of
  // days, the day looked up (on) and the span found (from, to), each as
  // day, month and year (0 where the table has no year).
  Table table = Table::Traits;
  std::int64_t row = 0, column = 0;
  std::int64_t on[3] = {}, from[3] = {}, to[3] = {};
  // LookUp: what the row gives; Note: its text; Shows: the text shown
  // first, then the texts of earlier steps it is made of.
  std::vector<std::string> texts{};
  // A name that heads the step ("uhlopriečky"), or "" for none.
  std::string label{};
  bool operator==(const Step&) const = default;
};

// A reading's steps, from the date to the shown text.
using Steps = std::vector<Step>;

// The steps of one run, per reading. A run that records nothing has a
// working that is off from the start.
class Working {
 public:
  explicit Working(bool recording = true) : recording_(recording) {}
  Steps& Of(Reading reading) { return steps_[reading]; }
  Steps Take(Reading reading);
  // A rejected date has no working: everything recorded is dropped and the
  // rest of the run records nothing.
  void Reject();
  bool Recording() const { return recording_; }

 private:
  std::map<Reading, Steps> steps_;
  bool recording_;
};

// The steps of one reading, or nullptr when nothing is recorded.
inline Steps* StepsOf(Working* working, Reading reading) {
  return working != nullptr && working->Recording() ? &working->Of(reading) : nullptr;
}

// Appends the step that make() builds, only when steps is not null: nothing
// is built when nothing is recorded.
template <typename Make>
inline void Record(Steps* steps, Make make) {
  if (steps != nullptr) steps->push_back(make());
}

// Steps of the common kinds.
Term Plain(std::int64_t value);
Term Minus(std::int64_t value);
Term Constant(std::int64_t value);
Step SumStep(std::vector<Term> terms, std::int64_t result, std::string label = {});
// a mod b, b a constant of the rules.
Step ModStep(std::int64_t a, std::int64_t b, std::int64_t result);
Step DistanceStep(std::int64_t a, std::int64_t b, std::int64_t result);
Step GivenStep(std::vector<Term> fields);
Step GivenStep(Field field, std::int64_t value);
Step LookUpStep(Table table, std::int64_t row, std::vector<std::string> texts);
Step NoteStep(std::string text);
// The letters of a name summed up under label: each as typed (empty when
// typed as its capital), its capital and its value.
Step LettersStep(std::string label);
void AddLetter(Step& letters, std::string typed, char capital, std::int64_t value);
// The shown text, with the numbers and the earlier texts it is made of.
Step ShowsStep(std::string text, std::vector<std::int64_t> numbers = {}, std::vector<std::string> parts = {});

// Appends the steps of from to to, when both are recorded.
void AppendSteps(Steps* to, const Steps* from);

}  // namespace numchart
