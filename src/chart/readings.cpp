/*
 * Turns the numbers of a date into the chart's texts and, along the way, hands the working to
 * Record. The steps pointer is passed down through the reductions, so their steps come before the
 * one that shows the finished text. That last step carries the text with the numbers or words it
 * was made from. Calls are therefore ordered as the working should read, and reordering them
 * changes the explanation even where the text stays the same.
 */
#include "chart/readings.h"

#include <algorithm>
#include <array>
#include <vector>

#include "calendar/month_day_span.h"
#include "chart/clamped_sum.h"
#include "numerology/reductions.h"
#include "numerology/span_step.h"
#include "sheet/saturating_decimal.h"

namespace numchart {

namespace {

std::string Num(std::int64_t v) { return std::to_string(v); }

// Indexed by day - 1. The words carry their own leading hyphen, so PersonalityText can append one
// straight to the number: 5 on day 1 gives "5-Nezavislost".
constexpr std::array<const char*, 31> kTraitWords = {
    "-Nezavislost",  "-Druznost",     "-Kamaratstvo",   "-Vyrovnanost",  "-Vnimavost",      "-Harmonia",
    "-Skusenost",    "-Rovnovaha",    "-Uvazlivost",    "-Sila charakteru", "-Citlivost",   "-Vsestrannost",
    "-Zranitelnost", "-Cielavedomost", "-Odvaha",       "-Priamociarost", "-Zdatnost",       "-Zodpovednost",
    "-Spoluucast",   "-Intuicia",     "-Pochopenie",    "-Vytrvalost",   "-Samostatnost",   "-Privetivost",
    "-Nenarocnost",  "-Prieraznost",  "-Svedomitost",   "-Rozpornost",   "-Nevyvazenost",   "-Raznost",
    "-Motivacia"};

// Each tree's days, both ends included: within one month, or across one
// month's end (Buk's across the year's end).
struct TreeSpan {
  const char* name;
  MonthDaySpan days;
};

// Spans are written month, day, month, day: {12, 22, 1, 4} is 22 December to 4 January. They
// follow one another without gap or overlap, 29 February falling to Borovica, so the order of the
// entries does not decide a match. Keep it so when changing a boundary: the neighbour must move
// too.
constexpr std::array<TreeSpan, 26> kTrees = {{
    {"Buk", {12, 22, 1, 4}},      {"Jedla", {1, 5, 1, 18}},     {"Javor", {1, 19, 2, 1}},     {"Ceder", {2, 2, 2, 15}},
    {"Borovica", {2, 16, 3, 1}},  {"Lipa", {3, 2, 3, 15}},      {"Dub", {3, 16, 3, 30}},      {"Agat", {3, 31, 4, 13}},
    {"Morusa", {4, 14, 4, 27}},   {"Brest", {4, 28, 5, 11}},    {"Jinan", {5, 12, 5, 25}},    {"Figa", {5, 26, 6, 8}},
    {"Sakura", {6, 9, 6, 22}},    {"Breza", {6, 23, 7, 6}},     {"Jablon", {7, 7, 7, 20}},    {"Topol", {7, 21, 8, 3}},
    {"Cyprus", {8, 4, 8, 17}},    {"Lieska", {8, 18, 8, 31}},   {"Vrba", {9, 1, 9, 14}},      {"Oliva", {9, 15, 9, 28}},
    {"Tis", {9, 29, 10, 12}},     {"Orech", {10, 13, 10, 26}},  {"Platan", {10, 27, 11, 9}},  {"Gastan", {11, 10, 11, 23}},
    {"Jarabina", {11, 24, 12, 7}}, {"Jasen", {12, 8, 12, 21}},
}};

}  // namespace

// Values up to 9, zero and negatives included, are written alone. Above that the reduced value
// comes first and the source in brackets: 15 reduced to 6 reads "6(15)".
std::string ReducedWithSource(std::int32_t v, Steps* steps) {
  if (v <= 9) {
    Record(steps, [&] { return ShowsStep(Num(v), {v}); });
    return Num(v);
  }
  const std::int32_t reduced = ReduceDigit(v, steps);
  const std::string text = Num(reduced) + "(" + Num(v) + ")";
  Record(steps, [&] { return ShowsStep(text, {reduced, v}); });
  return text;
}

// A day outside 1 to 31 gives an empty string rather than null, so callers can append the result
// unchecked.
const char* TraitWord(std::int32_t day) { return day >= 1 && day <= 31 ? kTraitWords[day - 1] : ""; }

// Returns null when no span holds the date, and records nothing then; TreeText adds the note for
// that case.
const char* TreeName(std::int32_t day, std::int32_t month, Steps* steps) {
  for (const auto& t : kTrees) {
    if (InMonthDaySpan(day, month, t.days)) {
      Record(steps, [&] {
        Step step = LookUpStep(Table::Trees, 0, {t.name});
        SpanOfStep(step, day, month, t.days);
        return step;
      });
      return t.name;
    }
  }
  return nullptr;
}

std::string PersonalityText(std::int32_t dayNumber, std::int32_t day, Steps* steps) {
  const std::string text = Num(dayNumber) + TraitWord(day);
  Record(steps, [&] { return LookUpStep(Table::Traits, day, {TraitWord(day)}); });
  Record(steps, [&] { return ShowsStep(text, {dayNumber}, {TraitWord(day)}); });
  return text;
}

// The year's digit sum is an argument of Sum32, so its step is recorded before the addition. The
// total is not reduced: day 15, month 6 and 23 from the year give "44".
std::string KarmaText(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps) {
  const std::int32_t karma = Sum32(steps, {day, month, DigitSumOver22(year, steps)});
  Record(steps, [&] { return ShowsStep(Num(karma), {karma}); });
  return Num(karma);
}

std::int32_t OuterTarot(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps) {
  return ReduceTarot(Sum32(steps, {day, month, year}), steps);
}

std::string OuterTarotText(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps) {
  // The sum is taken again without steps, since OuterTarot has already passed them to its own
  // addition. For 15, 6 and 1985 the text ends in " - r.2006".
  const std::int32_t tarot = OuterTarot(day, month, year, steps), sum = Sum32(day, month, year);
  const std::string text = Num(tarot) + " - r." + Num(sum);
  Record(steps, [&] { return ShowsStep(text, {tarot, sum}); });
  return text;
}

std::string SoulTarotText(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps) {
  // Starts from the number, not from OuterTarotText, so the working has no step showing the outer
  // tarot's text.
  const std::int32_t soul = ReduceDigit(OuterTarot(day, month, year, steps), steps);
  Record(steps, [&] { return ShowsStep(Num(soul), {soul}); });
  return Num(soul);
}

std::string TreeText(std::int32_t day, std::int32_t month, std::string_view fallback, Steps* steps) {
  const char* name = TreeName(day, month, steps);
  if (name == nullptr) Record(steps, [&] { return NoteStep("žiadny strom pre " + Num(day) + "." + Num(month) + ".: druhé meno"); });
  const std::string text = name ? std::string(name) : std::string(fallback);
  Record(steps, [&] { return ShowsStep(text, {}, {text}); });
  return text;
}

// Keeps what stands before the first ",0": "3,5,0,7" becomes "3,5". Without a match cut is npos
// and substr keeps the whole word. A zero at the very start has no comma before it and stays.
std::string SaturnCrossText(std::string_view word, Steps* steps) {
  const auto cut = word.find(",0");
  if (cut != std::string_view::npos) Record(steps, [&] { return NoteStep(std::string(word) + " bez casti od \",0\""); });
  const std::string text(word.substr(0, cut));
  Record(steps, [&] {
    // The sums the text keeps, as the line wrote them.
    std::vector<std::int64_t> numbers;
    for (std::size_t at = 0; at < text.size();) {
      // For the last number find gives npos, which min brings down to the text's size; at then
      // passes the end and the loop stops.
      const std::size_t end = std::min(text.find(',', at), text.size());
      std::size_t i = at;
      // The reader gets -1 at the field's end, so it cannot run on into the next number.
      numbers.push_back(ReadSaturatingDecimal([&]() -> int { return i < end ? text[i++] : -1; }));
      at = end + 1;
    }
    return ShowsStep(text, numbers);
  });
  return text;
}

std::string AnnualVibrationText(std::int32_t day, std::int32_t month, std::int32_t yearNow, Steps* steps) {
  const std::int32_t now = Sum32(steps, {day, month, yearNow});
  // One year less lowers the sum by one, so last year's number comes from now - 1. The one is
  // taken off before the reduction, not from the reduced number.
  const std::int32_t lastYear = ReduceDigit(Sum32(steps, {now, -1}), steps);
  const std::int32_t thisYear = ReduceDigit(now, steps);
  const std::string text = Num(lastYear) + "," + Num(thisYear);
  Record(steps, [&] { return ShowsStep(text, {lastYear, thisYear}); });
  return text;
}

// Year 1985 and age 35 give "r. 2020, 35 r.".
std::string TransformationText(std::int32_t year, std::int32_t age, Steps* steps) {
  const std::int32_t at = Sum32(steps, {year, age});
  const std::string text = "r. " + Num(at) + ", " + Num(age) + " r.";
  Record(steps, [&] { return ShowsStep(text, {at, age}); });
  return text;
}

std::string CycleLineText(int index, std::int32_t year, std::int32_t age, std::int32_t sum, std::int32_t number,
                          Steps* steps) {
  const std::int32_t from = Sum32(steps, {year, age});
  std::string text = Num(index) + ". od r. " + Num(from) + " - " + Num(age) + " r.: " + Num(number);
  // The bracket appears only if reduction changed the sum: index 1, year 1985, age 28, sum 24 and
  // number 6 give "1. od r. 2013 - 28 r.: 6(24)", while sum 6 ends in "6".
  if (sum != number) text += "(" + Num(sum) + ")";
  Record(steps, [&] { return ShowsStep(text, {from, age, number, sum}); });
  return text;
}

// The same pair as AnnualVibrationText, last year then this year, but reduced by the tarot rule,
// so numbers up to 22 can stand.
std::string GrowthTarotText(std::int32_t day, std::int32_t month, std::int32_t yearNow, Steps* steps) {
  const std::int32_t now = Sum32(steps, {yearNow, day, month});
  // DigitSumOver22 once and again while above 22 is ReduceTarot's rule.
  const std::int32_t lastYear = ReduceTarot(Sum32(steps, {now, -1}), steps);
  const std::int32_t thisYear = ReduceTarot(now, steps);
  const std::string text = Num(lastYear) + "," + Num(thisYear);
  Record(steps, [&] { return ShowsStep(text, {lastYear, thisYear}); });
  return text;
}

std::string ChildhoodStageText(std::int32_t month, Steps* steps) {
  Record(steps, [&] { return GivenStep(Field::Month, month); });
  return ReducedWithSource(month, steps);
}

std::string GrowingUpStageText(std::int32_t day, Steps* steps) {
  Record(steps, [&] { return GivenStep(Field::Day, day); });
  return ReducedWithSource(day, steps);
}

std::string BloomStageText(std::int32_t year, Steps* steps) {
  Record(steps, [&] { return GivenStep(Field::Year, year); });
  // The bracket holds the year's digit sum, not the year: a sum of 23 is shown as "(23)" after the
  // reduced number.
  return ReducedWithSource(DigitSumOver22(year, steps), steps);
}

}  // namespace numchart
