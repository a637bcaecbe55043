/*
 * Builds the step values that calculators record and manages a run's trace of them. Fields a
 * builder does not set keep their defaults. The sum, mod and distance builders store the caller's
 * result without recomputing it.
 */
#include "sheet/working.h"

#include <utility>

namespace numchart {

// Moves the steps out and erases the entry, so a second call for the same reading gives none.
Steps Working::Take(Reading reading) {
  const auto found = steps_.find(reading);
  if (found == steps_.end()) return {};
  Steps taken = std::move(found->second);
  steps_.erase(found);
  return taken;
}

// Clearing destroys the step lists, so pointers got earlier from StepsOf must not be used
// afterwards; new calls to it give nullptr.
void Working::Reject() {
  steps_.clear();
  recording_ = false;
}

Term Plain(std::int64_t value) { return {.value = value}; }
Term Minus(std::int64_t value) { return {.value = value, .minus = true}; }
Term Constant(std::int64_t value) { return {.value = value, .fromTable = true}; }

Step SumStep(std::vector<Term> terms, std::int64_t result, std::string label) {
  Step step{.operation = Operation::Sum, .terms = std::move(terms), .result = result};
  step.label = std::move(label);
  return step;
}

Step ModStep(std::int64_t a, std::int64_t b, std::int64_t result) {
  return {.operation = Operation::Mod, .terms = {Plain(a), Constant(b)}, .result = result};
}

Step DistanceStep(std::int64_t a, std::int64_t b, std::int64_t result) {
  return {.operation = Operation::Distance, .terms = {Plain(a), Plain(b)}, .result = result};
}

Step GivenStep(std::vector<Term> fields) {
  Step step{.operation = Operation::Given, .terms = std::move(fields)};
  // Only a single field has one value to pass on; with several, result stays 0.
  if (step.terms.size() == 1) step.result = step.terms.front().value;
  return step;
}

Step GivenStep(Field field, std::int64_t value) { return GivenStep({Term{.value = value, .field = field}}); }

Step LookUpStep(Table table, std::int64_t row, std::vector<std::string> texts) {
  Step step{.operation = Operation::LookUp, .result = row, .table = table, .row = row};
  step.texts = std::move(texts);
  return step;
}

Step NoteStep(std::string text) {
  Step step{.operation = Operation::Note};
  step.texts = {std::move(text)};
  return step;
}

Step LettersStep(std::string label) {
  Step step{.operation = Operation::Letters};
  step.label = std::move(label);
  return step;
}

// Keeps texts and terms in step: letter i has its texts at 2i and 2i + 1 and its value at
// terms[i]. Letters worth 1 and 5 leave four texts, two terms and a result of 6.
void AddLetter(Step& letters, std::string typed, char capital, std::int64_t value) {
  letters.texts.push_back(std::move(typed));
  letters.texts.emplace_back(1, capital);
  letters.terms.push_back(Plain(value));
  letters.result += value;
}

// The shown text must stay at texts[0], with the parts from index 1 on.
Step ShowsStep(std::string text, std::vector<std::int64_t> numbers, std::vector<std::string> parts) {
  Step step{.operation = Operation::Shows};
  for (std::int64_t n : numbers) step.terms.push_back(Plain(n));
  step.texts.push_back(std::move(text));
  for (std::string& part : parts) step.texts.push_back(std::move(part));
  return step;
}

// The two lists must be different objects, as a vector cannot insert a range of itself.
void AppendSteps(Steps* to, const Steps* from) {
  if (to != nullptr && from != nullptr) to->insert(to->end(), from->begin(), from->end());
}

}  // namespace numchart
