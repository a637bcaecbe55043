#pragma once
// The working behind the chart's readings: the steps each calculation
// records as it computes a value, kept beside the Sheet for one run. Nothing
// is recorded unless a caller opens a WorkingScope; the calculations then
// pay one branch per step.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace numchart {

// A reading's steps, from the date to the shown text.
using Steps = std::vector<std::string>;

// The steps of one run, per reading under the reading's slot key.
class Working {
 public:
  Steps& Of(std::string_view reading);
  Steps Take(std::string_view reading);
  // A rejected date has no working: everything recorded is dropped and the
  // rest of the run records nothing.
  void Reject();
  bool Rejected() const { return rejected_; }

 private:
  std::map<std::string, Steps, std::less<>> steps_;
  bool rejected_ = false;
};

// The working of the run under way; nullptr when nothing is recorded.
Working* CurrentWorking();

// The steps of one reading, or nullptr when nothing is recorded.
Steps* StepsOf(std::string_view reading);

class WorkingScope {
 public:
  explicit WorkingScope(Working* working);
  ~WorkingScope();
  WorkingScope(const WorkingScope&) = delete;
  WorkingScope& operator=(const WorkingScope&) = delete;

 private:
  Working* previous_;
};

// Appends the step that make() builds, only when steps is not null: the
// text is never built when nothing is recorded.
template <typename Make>
inline void Record(Steps* steps, Make make) {
  if (steps != nullptr) steps->push_back(make());
}

// "a+b+c = n" from the terms already written as text.
std::string SumStep(const std::vector<std::string>& terms, long long result);

}  // namespace numchart
