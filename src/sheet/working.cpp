#include "sheet/working.h"

namespace numchart {

namespace {
Working* current = nullptr;
}  // namespace

Steps& Working::Of(std::string_view reading) {
  auto found = steps_.find(reading);
  if (found == steps_.end()) found = steps_.emplace(std::string(reading), Steps{}).first;
  return found->second;
}

Steps Working::Take(std::string_view reading) {
  const auto found = steps_.find(reading);
  if (found == steps_.end()) return {};
  Steps taken = std::move(found->second);
  steps_.erase(found);
  return taken;
}

void Working::Reject() {
  steps_.clear();
  rejected_ = true;
}

Working* CurrentWorking() { return current != nullptr && !current->Rejected() ? current : nullptr; }

Steps* StepsOf(std::string_view reading) {
  Working* working = CurrentWorking();
  return working != nullptr ? &working->Of(reading) : nullptr;
}

WorkingScope::WorkingScope(Working* working) : previous_(current) { current = working; }
WorkingScope::~WorkingScope() { current = previous_; }

std::string SumStep(const std::vector<std::string>& terms, long long result) {
  std::string step;
  for (const std::string& term : terms) {
    if (!step.empty()) step += '+';
    step += term;
  }
  return step + " = " + std::to_string(result);
}

}  // namespace numchart
