#pragma once
// The counter behind a fault seam for tests: every step that can fail counts
// one, and step n (from 1) of those counted after Arm(n) fails.
#include <cstdint>

namespace numchart {

class FaultCounter {
 public:
  void Arm(std::int64_t n, int err) {
    armedAt_ = n;
    armedError_ = err;
    counted_ = 0;
  }
  void Disarm() { armedAt_ = 0; }
  std::int64_t Count() const { return counted_; }
  void Reset() {
    counted_ = 0;
    armedAt_ = 0;
  }
  // Counts one step: the error it is to fail with, or 0.
  int Next() {
    ++counted_;
    return armedAt_ > 0 && counted_ == armedAt_ ? armedError_ : 0;
  }

 private:
  std::int64_t armedAt_ = 0;
  std::int64_t counted_ = 0;
  int armedError_ = 0;
};

}  // namespace numchart
