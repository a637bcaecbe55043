/*
 * Works out the challenges and the pyramid's figures from a birth date, and places those figures
 * on the chart. ChallengesText and ReadPyramid reduce the date's parts and combine them, by
 * differences for the challenges and by sums for the pinnacles, noting the working when a steps
 * target is given. DrawPyramid takes the finished texts and asks PyramidTextAt where each one
 * goes.
 */
#include "chart/pyramid.h"

#include <string_view>
#include <vector>

#include "chart/clamped_sum.h"
#include "chart/readings.h"
#include "numerology/reductions.h"

namespace numchart {

namespace {

// A birth value brought to one digit for the challenges; negative values stay as they are.
std::int64_t ChallengeBase(std::int32_t v, Steps* steps) { return v <= 9 ? v : ReduceDigit(v, steps); }

std::int64_t Distance(std::int64_t a, std::int64_t b, Steps* steps) {
  // The larger minus the smaller, so the result is not negative; in 64 bits the difference of two
  // 32-bit values cannot overflow.
  const std::int64_t distance = a > b ? a - b : b - a;
  Record(steps, [&] { return DistanceStep(a, b, distance); });
  return distance;
}

// Where a figure's steps go: nowhere when nothing is recorded.
Steps* Into(PyramidSteps* steps, Steps PyramidSteps::*figure) { return steps != nullptr ? &(steps->*figure) : nullptr; }

// A pinnacle's number, shown as it stands.
std::int32_t Shown(std::int32_t number, Steps* steps) {
  Record(steps, [&] { return ShowsStep(std::to_string(number), {number}); });
  return number;
}

}  // namespace

std::string ChallengesText(std::int32_t month, std::int32_t day, std::int32_t year, Steps* steps) {
  Record(steps, [&] {
    return GivenStep({{.value = month, .field = Field::Month}, {.value = day, .field = Field::Day},
                      {.value = year, .field = Field::Year}});
  });
  const std::int64_t monthBase = ChallengeBase(month, steps), dayBase = ChallengeBase(day, steps);
  const std::int64_t yearBase = ChallengeBase(DigitSumOver22(year, steps), steps);
  // With bases month 3, day 2 and year 4 the distances are 1, 2 and 1, the main one is 1, and the
  // text reads "1,2,1,1".
  const std::int64_t first = Distance(monthBase, dayBase, steps);
  const std::int64_t second = Distance(yearBase, dayBase, steps);
  const std::int64_t third = Distance(yearBase, monthBase, steps);
  const std::int64_t mainChallenge = Distance(first, second, steps);
  std::string text = std::to_string(first);
  std::vector<std::int64_t> shown = {first};
  for (std::int64_t challenge : {second, third, mainChallenge}) {
    // A 0 ends the list even when later distances are not 0: bases month 3, day 5 and year 5 give
    // 2, 0, 2, 2 and show only "2". The first challenge stands outside the loop, so it is shown
    // even as 0.
    if (challenge == 0) {
      Record(steps, [] { return NoteStep("0 končí rad úskalí"); });
      break;
    }
    text += "," + std::to_string(challenge);
    shown.push_back(challenge);
  }
  Record(steps, [&] { return ShowsStep(text, shown); });
  return text;
}

PyramidReadings ReadPyramid(std::int32_t day, std::int32_t month, std::int32_t year, PyramidSteps* steps) {
  // Each figure's working holds the steps of the figures it is made of.
  Steps yearSteps, monthSteps, daySteps;
  const auto part = [&](Steps& s) { return steps != nullptr ? &s : nullptr; };
  const std::int32_t yearSum = DigitSumOver22(year, part(yearSteps));
  // The four pinnacles, from the left and right corners up to the apex.
  const std::int32_t monthDigit = ReduceDigit(month, part(monthSteps)), dayDigit = ReduceDigit(day, part(daySteps));
  Steps* const left = Into(steps, &PyramidSteps::leftPinnacle);
  Steps* const right = Into(steps, &PyramidSteps::rightPinnacle);
  Steps* const middle = Into(steps, &PyramidSteps::middlePinnacle);
  Steps* const apexSteps = Into(steps, &PyramidSteps::apex);
  AppendSteps(left, part(monthSteps)), AppendSteps(left, part(daySteps));
  // With month digit 3, day digit 1 and year sum 4, left is 3 + 1 = 4, right 4 + 1 = 5, middle 4 +
  // 5 = 9 and the apex 3 + 4 = 7.
  const std::int32_t leftPinnacle = Shown(ReduceDigit(Sum32(left, {monthDigit, dayDigit}), left), left);
  AppendSteps(right, part(yearSteps)), AppendSteps(right, part(daySteps));
  const std::int32_t rightPinnacle = Shown(ReduceDigit(Sum32(right, {yearSum, dayDigit}), right), right);
  // middle takes over the steps of left and right, so both must be complete by now.
  AppendSteps(middle, left), AppendSteps(middle, right);
  const std::int32_t middlePinnacle = Shown(ReduceDigit(Sum32(middle, {leftPinnacle, rightPinnacle}), middle), middle);
  AppendSteps(apexSteps, part(monthSteps)), AppendSteps(apexSteps, part(yearSteps));
  const std::int32_t apex = Shown(ReduceDigit(Sum32(apexSteps, {monthDigit, yearSum}), apexSteps), apexSteps);
  // The values go in by position, so they must follow the member order of PyramidReadings.
  return {ChildhoodStageText(month, Into(steps, &PyramidSteps::monthBase)),
          GrowingUpStageText(day, Into(steps, &PyramidSteps::dayBase)),
          BloomStageText(year, Into(steps, &PyramidSteps::yearBase)),
          std::to_string(leftPinnacle),
          std::to_string(rightPinnacle),
          std::to_string(middlePinnacle),
          std::to_string(apex)};
}

Point PyramidTextAt(int row, int column, std::string_view text, int halfWidth) {
  if (row == 3) {
    // Centred under the base line on the inner triangle's corners and the
    // rhombus's lower corner.
    constexpr int kCentres[3] = {466, 527, 588};
    // Each character moves the start left by half its width: five characters at halfWidth 4 on
    // centre 466 start at 466 - 20 = 446. The size counts bytes, so the centring holds for
    // single-byte characters.
    const std::int64_t x = kCentres[column] - static_cast<std::int64_t>(text.size()) * halfWidth;
    return {static_cast<int>(x), 141};
  }
  if (row == 2) return {column == 0 ? 493 : 555, 100};
  return {524, row == 1 ? 54 : 8};
}

void DrawPyramid(Canvas& canvas, const PyramidReadings& pyramid) {
  const int halfWidth = canvas.TextWidth("a") / 2;
  // Cells without a figure are null pointers; kOrder names only the seven that are filled.
  const std::string* const figures[4][3] = {{&pyramid.apex},
                                            {&pyramid.middlePinnacle},
                                            {&pyramid.leftPinnacle, &pyramid.rightPinnacle},
                                            {&pyramid.monthBase, &pyramid.dayBase, &pyramid.yearBase}};
  // In the order the chart has always drawn them: the base, the corners, the apexes.
  constexpr int kOrder[7][2] = {{3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {1, 0}, {0, 0}};
  for (const auto& [row, column] : kOrder) {
    const std::string& text = *figures[row][column];
    const Point at = PyramidTextAt(row, column, text, halfWidth);
    canvas.TextOut(at.x, at.y, text);
  }
}

}  // namespace numchart
