#include "chart/pyramid.h"

#include <string_view>

#include "chart/clamped_sum.h"
#include "chart/readings.h"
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

PyramidReadings ReadPyramid(std::int32_t day, std::int32_t month, std::int32_t year) {
  const std::int32_t yearSum = DigitSumOver22(year);
  // The four pinnacles, from the left and right corners up to the apex.
  const std::int32_t monthDigit = ReduceDigit(month), dayDigit = ReduceDigit(day);
  const std::int32_t leftPinnacle = ReduceDigit(Sum32(monthDigit, dayDigit));
  const std::int32_t rightPinnacle = ReduceDigit(Sum32(yearSum, dayDigit));
  const std::int32_t middlePinnacle = ReduceDigit(Sum32(leftPinnacle, rightPinnacle));
  const std::int32_t apex = ReduceDigit(Sum32(monthDigit, yearSum));
  return {ChildhoodStageText(month),         GrowingUpStageText(day),
          BloomStageText(year),              std::to_string(leftPinnacle),
          std::to_string(rightPinnacle),     std::to_string(middlePinnacle),
          std::to_string(apex)};
}

void DrawPyramid(Canvas& canvas, const PyramidReadings& pyramid) {
  const int halfWidth = canvas.TextWidth("a") / 2;
  // Centred under the base line on the inner triangle's corners and the
  // rhombus's lower corner.
  DrawCentred(canvas, 466, halfWidth, pyramid.monthBase);
  DrawCentred(canvas, 527, halfWidth, pyramid.dayBase);
  DrawCentred(canvas, 588, halfWidth, pyramid.yearBase);
  canvas.TextOut(493, 100, pyramid.leftPinnacle);
  canvas.TextOut(555, 100, pyramid.rightPinnacle);
  canvas.TextOut(524, 54, pyramid.middlePinnacle);
  canvas.TextOut(524, 8, pyramid.apex);
}

}  // namespace numchart
