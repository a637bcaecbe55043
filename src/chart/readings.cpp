#include "chart/readings.h"

#include <array>

#include "calendar/month_day_span.h"
#include "chart/clamped_sum.h"
#include "numerology/reductions.h"

namespace numchart {

namespace {

std::string Num(std::int64_t v) { return std::to_string(v); }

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

std::string ReducedWithSource(std::int32_t v, Steps* steps) {
  if (v <= 9) return Num(v);
  return Num(ReduceDigit(v, steps)) + "(" + Num(v) + ")";
}

const char* TraitWord(std::int32_t day) { return day >= 1 && day <= 31 ? kTraitWords[day - 1] : ""; }

const char* TreeName(std::int32_t day, std::int32_t month, Steps* steps) {
  for (const auto& t : kTrees) {
    if (InMonthDaySpan(day, month, t.days)) {
      Record(steps, [&] { return SpanLookUpStep("tabulka stromov", day, month, t.days); });
      return t.name;
    }
  }
  return nullptr;
}

std::string PersonalityText(std::int32_t dayNumber, std::int32_t day, Steps* steps) {
  Record(steps, [&] { return "tabulka vlastnosti, den " + Num(day) + ": " + TraitWord(day); });
  return Num(dayNumber) + TraitWord(day);
}

std::string KarmaText(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps) {
  return Num(Sum32(steps, {day, month, DigitSumOver22(year, steps)}));
}

std::int32_t OuterTarot(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps) {
  return ReduceTarot(Sum32(steps, {day, month, year}), steps);
}

std::string OuterTarotText(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps) {
  return Num(OuterTarot(day, month, year, steps)) + " - r." + Num(Sum32(day, month, year));
}

std::string SoulTarotText(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps) {
  return Num(ReduceDigit(OuterTarot(day, month, year, steps), steps));
}

std::string TreeText(std::int32_t day, std::int32_t month, std::string_view fallback, Steps* steps) {
  const char* name = TreeName(day, month, steps);
  if (name == nullptr) Record(steps, [&] { return "ziadny strom pre " + Num(day) + "." + Num(month) + ".: druhe meno"; });
  return name ? std::string(name) : std::string(fallback);
}

std::string SaturnCrossText(std::string_view word, Steps* steps) {
  const auto cut = word.find(",0");
  if (cut != std::string_view::npos) Record(steps, [&] { return std::string(word) + " bez casti od \",0\""; });
  return std::string(word.substr(0, cut));
}

std::string AnnualVibrationText(std::int32_t day, std::int32_t month, std::int32_t yearNow, Steps* steps) {
  const std::int32_t now = Sum32(steps, {day, month, yearNow});
  const std::int32_t lastYear = ReduceDigit(Sum32(steps, {now, -1}), steps);
  return Num(lastYear) + "," + Num(ReduceDigit(now, steps));
}

std::string TransformationText(std::int32_t year, std::int32_t age, Steps* steps) {
  return "r. " + Num(Sum32(steps, {year, age})) + ", " + Num(age) + " r.";
}

std::string CycleLineText(int index, std::int32_t year, std::int32_t age, std::int32_t sum, std::int32_t number,
                          Steps* steps) {
  std::string text = Num(index) + ". od r. " + Num(Sum32(steps, {year, age})) + " - " + Num(age) + " r.: " + Num(number);
  if (sum != number) text += "(" + Num(sum) + ")";
  return text;
}

std::string GrowthTarotText(std::int32_t day, std::int32_t month, std::int32_t yearNow, Steps* steps) {
  const std::int32_t now = Sum32(steps, {yearNow, day, month});
  // DigitSumOver22 once and again while above 22 is ReduceTarot's rule.
  const std::int32_t lastYear = ReduceTarot(Sum32(steps, {now, -1}), steps);
  return Num(lastYear) + "," + Num(ReduceTarot(now, steps));
}

std::string ChildhoodStageText(std::int32_t month, Steps* steps) {
  Record(steps, [&] { return "mesiac: " + Num(month); });
  return ReducedWithSource(month, steps);
}

std::string GrowingUpStageText(std::int32_t day, Steps* steps) {
  Record(steps, [&] { return "den: " + Num(day); });
  return ReducedWithSource(day, steps);
}

std::string BloomStageText(std::int32_t year, Steps* steps) {
  Record(steps, [&] { return "rok: " + Num(year); });
  return ReducedWithSource(DigitSumOver22(year, steps), steps);
}

}  // namespace numchart
