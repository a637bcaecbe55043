#include "numerology/name_numbers.h"

#include <string>
#include <vector>

#include "numerology/birth_numbers.h"
#include "numerology/name_letters.h"
#include "numerology/reductions.h"
#include "numerology/sheet_lines.h"
#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"

namespace numchart {

namespace {
bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsVowel(int c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y'; }

// The letters of the name section as typed, in order; empty for the placeholder.
std::vector<std::string> TypedLetters() {
  std::vector<std::string> typed;
  for (const TypedChar& t : RunName().typed) {
    if (t.kind == TypedKind::Letter) typed.emplace_back();
    if (t.kind == TypedKind::Folded) typed.push_back(t.typed);
  }
  return typed;
}

// One sum of letters with its working: each letter as typed beside the
// capital it counts as, with its value; then the sum and its reduction.
// Only a given name is recorded: the placeholder's numbers are not shown.
class LetterSum {
 public:
  LetterSum(Working* working, Reading reading, std::string label)
      : steps_(RunName().Empty() ? nullptr : StepsOf(working, reading)), letters_(LettersStep(std::move(label))) {}

  void Add(int letter, std::size_t index, const std::vector<std::string>& typed) {
    const std::int32_t value = LetterValue(letter);
    total_ += value;
    if (steps_ != nullptr) AddLetter(letters_, index < typed.size() ? typed[index] : "", static_cast<char>(letter), value);
  }

  std::int32_t Total() const { return total_; }

  // Records the letters and their sum; returns the sum reduced.
  std::int32_t Reduced() {
    Record(steps_, [&] { return letters_; });
    Record(steps_, [&] { return SumStep(letters_.terms.empty() ? std::vector<Term>{Plain(0)} : letters_.terms, total_); });
    return ReduceMaster(total_, steps_);
  }

 private:
  Steps* steps_;
  Step letters_;
  std::int32_t total_ = 0;
};

// The first word of the name: after the blank that opens the name section,
// up to the next blank.
std::int32_t FirstNameTotal(Working* working, const std::vector<std::string>& typed) {
  LetterSum first(working, Reading::FirstNameNumber, "krstné meno (prvé slovo)");
  SheetSeek(0);
  SheetSkipPast(SheetFieldEnd);
  SheetReadChar();
  for (std::size_t index = 0; !SheetAtEnd(); ++index) {
    const int c = SheetReadChar();
    if (c == ' ') break;
    first.Add(c, index, typed);
  }
  return first.Reduced();
}
}  // namespace

std::int32_t LetterValue(int ch) {
  // Wide arithmetic: any int is accepted without overflow.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(ch) - 65) % 9 + 1);
}

void WriteNameNumbers(Working* working) {
  const std::vector<std::string> typed = TypedLetters();
  const std::int32_t first = FirstNameTotal(working, typed);
  LetterSum consonants(working, Reading::ConsonantNumber, "spoluhlásky");
  LetterSum vowels(working, Reading::VowelNumber, "samohlásky");
  LetterSum all(working, Reading::NameNumber, "všetky písmená");
  SheetSeek(0);
  SheetSkipPast(SheetFieldEnd);
  for (std::size_t index = 0; !SheetAtEnd();) {
    const int c = SheetReadChar();
    if (c == SheetFieldEnd || c == '(') break;
    if (!IsLetter(c)) continue;
    (IsVowel(c) ? vowels : consonants).Add(c, index, typed);
    all.Add(c, index, typed);
    ++index;
  }
  const std::int32_t total = all.Total();
  const std::int32_t reducedConsonants = consonants.Reduced();
  const std::int32_t reducedVowels = vowels.Reduced();
  const std::int32_t reducedTotal = all.Reduced();
  AppendSheetLine(SheetMarker::ConsonantNumber + std::to_string(reducedConsonants) + "(" + std::to_string(first) +
                  ")" + SheetFieldEnd);
  AppendSheetLine(SheetMarker::VowelNumber + std::to_string(reducedVowels) + SheetFieldEnd);
  AppendSheetLine(SheetMarker::NameNumber + std::to_string(reducedTotal) + "(" + std::to_string(total) + ")" +
                  SheetFieldEnd);
}

}  // namespace numchart
