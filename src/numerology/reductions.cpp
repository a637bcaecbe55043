#include "numerology/reductions.h"

namespace numchart {

std::int32_t GroupSum(std::int32_t n) { return n / 1000 + (n % 1000) / 100 + (n % 100) / 10 + n % 10; }

std::int32_t ReduceDigit(std::int32_t n) {
  do {
    n = n / 10 + n % 10;
  } while (n > 9);
  return n;
}

std::int32_t ReduceMaster(std::int32_t n) {
  while (n != 11 && n != 22 && n > 9) n = n / 10 + n % 10;
  return n;
}

std::int32_t ReduceTarot(std::int32_t n) {
  while (n > 22) n = GroupSum(n);
  return n;
}

std::int32_t DigitSumOver22(std::int32_t n) { return n > 22 ? GroupSum(n) : n; }

}  // namespace numchart
