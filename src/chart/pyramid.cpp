#include "chart/pyramid.h"

#include <string_view>

#include "chart/clamped_sum.h"
#include "chart/readings.h"
#include "numerology/birth_numbers.h"
#include "numerology/reductions.h"

namespace numchart {

namespace {

// A birth value brought to one digit for the challenges; negative values stay as they are.
std::int64_t ChallengeBase(std::int32_t v) { return v <= 9 ? v : ReduceDigit(v); }

std::int64_t Distance(std::int64_t a, std::int64_t b) { return a > b ? a - b : b - a; }

void DrawCentred(Canvas& canvas, int centre, int halfWidth, std::string_view text) {
  const std::int64_t x = centre - static_cast<std::int64_t>(text.size()) * halfWidth;
  canvas.TextOut(static_cast<int>(x), 141, text);
}

}  // namespace

std::string ChallengesText(std::int32_t month, std::int32_t day, std::int32_t year) {
  const std::int64_t monthBase = ChallengeBase(month), dayBase = ChallengeBase(day);
  const std::int64_t yearBase = ChallengeBase(DigitSumOver22(year));
  const std::int64_t first = Distance(monthBase, dayBase);
  const std::int64_t second = Distance(yearBase, dayBase);
  const std::int64_t third = Distance(yearBase, monthBase);
  const std::int64_t mainChallenge = Distance(first, second);
  std::string text = std::to_string(first);
  for (std::int64_t challenge : {second, third, mainChallenge}) {
    if (challenge == 0) break;
    text += "," + std::to_string(challenge);
  }
  return text;
}

void DrawPyramid(Canvas& canvas) {
  const std::int32_t m = BirthMonth, d = BirthDay;
  const std::int32_t yearSum = DigitSumOver22(BirthYear);
  const int h = canvas.TextWidth("a") / 2;

  DrawCentred(canvas, 466, h, ChildhoodStageText(m));
  DrawCentred(canvas, 527, h, GrowingUpStageText(d));
  DrawCentred(canvas, 588, h, BloomStageText(BirthYear));

  // The four pinnacles, from the left and right corners up to the apex.
  const std::int32_t monthDigit = ReduceDigit(m), dayDigit = ReduceDigit(d);
  const std::int32_t leftPinnacle = ReduceDigit(Sum32(monthDigit, dayDigit));
  const std::int32_t rightPinnacle = ReduceDigit(Sum32(yearSum, dayDigit));
  const std::int32_t middlePinnacle = ReduceDigit(Sum32(leftPinnacle, rightPinnacle));
  const std::int32_t apex = ReduceDigit(Sum32(monthDigit, yearSum));
  canvas.TextOut(493, 100, std::to_string(leftPinnacle));
  canvas.TextOut(555, 100, std::to_string(rightPinnacle));
  canvas.TextOut(524, 54, std::to_string(middlePinnacle));
  canvas.TextOut(524, 8, std::to_string(apex));

  canvas.TextOut(215, 398, ChallengesText(m, d, BirthYear));
}

}  // namespace numchart
