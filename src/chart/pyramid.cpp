#include "chart/pyramid.h"

#include <string_view>

#include "chart/clamped_sum.h"
#include "chart/readings.h"
#include "numerology/birth_numbers.h"
#include "numerology/reductions.h"

namespace numchart {

namespace {

// The single-digit form of a base value, as kept for the challenges.
std::int64_t Kept(std::int32_t v) { return v <= 9 ? v : ReduceDigit(v); }

std::int64_t Distance(std::int64_t a, std::int64_t b) { return a > b ? a - b : b - a; }

void DrawCentred(Canvas& canvas, int centre, int halfWidth, std::string_view text) {
  const std::int64_t x = centre - static_cast<std::int64_t>(text.size()) * halfWidth;
  canvas.TextOut(static_cast<int>(x), 141, text);
}

}  // namespace

std::string ChallengesText(std::int32_t month, std::int32_t day, std::int32_t year) {
  const std::int64_t vm = Kept(month), vd = Kept(day), vy = Kept(DigitSumOver22(year));
  const std::int64_t u1 = Distance(vm, vd), u2 = Distance(vy, vd), u3 = Distance(vy, vm);
  const std::int64_t rest[] = {u2, u3, Distance(u1, u2)};
  std::string text = std::to_string(u1);
  for (std::int64_t u : rest) {
    if (u == 0) break;
    text += "," + std::to_string(u);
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

  const std::int32_t mR = ReduceDigit(m), dR = ReduceDigit(d);
  const std::int32_t p1 = ReduceDigit(Sum32(mR, dR));
  const std::int32_t p2 = ReduceDigit(Sum32(yearSum, dR));
  const std::int32_t p3 = ReduceDigit(Sum32(p1, p2));
  const std::int32_t p4 = ReduceDigit(Sum32(mR, yearSum));
  canvas.TextOut(493, 100, std::to_string(p1));
  canvas.TextOut(555, 100, std::to_string(p2));
  canvas.TextOut(524, 54, std::to_string(p3));
  canvas.TextOut(524, 8, std::to_string(p4));

  canvas.TextOut(215, 398, ChallengesText(m, d, BirthYear));
}

}  // namespace numchart
