#include "numerology/name_numbers.h"

#include <string>
#include <vector>

#include "numerology/birth_numbers.h"
#include "numerology/name_letters.h"
#include "numerology/reductions.h"
#include "numerology/sheet_lines.h"
#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"
#include "sheet/working.h"

namespace numchart {

namespace {
bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsVowel(int c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y'; }

// The working of one sum of letters: each letter as typed beside the
// capital it counts as, with its value; then the sum, then its reduction.
class LetterSum {
 public:
  LetterSum(std::string_view reading, std::string heading)
      : steps_(RunName().Empty() ? nullptr : StepsOf(reading)), heading_(std::move(heading)) {}

  void Add(int letter, std::int32_t value, std::size_t index) {
    total_ += value;
    if (steps_ == nullptr) return;
    const std::vector<TypedChar>& typed = RunName().typed;
    std::string term;
    // The index-th letter of the name section is the index-th letter typed.
    std::size_t seen = 0;
    for (const TypedChar& t : typed) {
      if (t.kind != TypedKind::Letter && t.kind != TypedKind::Folded) continue;
      if (seen++ != index) continue;
      if (t.kind == TypedKind::Folded) term = t.typed + "→";
      break;
    }
    term += static_cast<char>(letter);
    letters_.push_back(term + "=" + std::to_string(value));
    values_.push_back(std::to_string(value));
  }

  // Records the letters and their sum, and returns the reduced sum.
  std::int32_t Reduced() {
    Record(steps_, [&] {
      if (letters_.empty()) return heading_ + ": žiadne";
      std::string line = heading_ + ": ";
      for (std::size_t i = 0; i < letters_.size(); ++i) line += (i > 0 ? ", " : "") + letters_[i];
      return line;
    });
    Record(steps_, [&] { return SumStep(values_.empty() ? std::vector<std::string>{"0"} : values_, total_); });
    return ReduceMaster(total_, steps_);
  }

  std::int32_t Total() const { return total_; }

 private:
  Steps* steps_;
  std::string heading_;
  std::vector<std::string> letters_, values_;
  std::int32_t total_ = 0;
};

// The first word of the name: after the blank that opens the name section,
// up to the next blank.
std::int32_t FirstNameTotal() {
  LetterSum first("firstNameNumber", "krstné meno (prvé slovo)");
  SheetSeek(0);
  SheetSkipPast(SheetFieldEnd);
  SheetReadChar();
  for (std::size_t index = 0; !SheetAtEnd(); ++index) {
    const int c = SheetReadChar();
    if (c == ' ') break;
    first.Add(c, LetterValue(c), index);
  }
  return first.Reduced();
}
}  // namespace

std::int32_t LetterValue(int ch) {
  // Wide arithmetic: any int is accepted without overflow.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(ch) - 65) % 9 + 1);
}

void WriteNameNumbers() {
  const std::int32_t first = FirstNameTotal();
  LetterSum consonants("consonantNumber", "spoluhlásky");
  LetterSum vowels("vowelNumber", "samohlásky");
  LetterSum all("nameNumber", "všetky písmená");
  SheetSeek(0);
  SheetSkipPast(SheetFieldEnd);
  for (std::size_t index = 0; !SheetAtEnd();) {
    const int c = SheetReadChar();
    if (c == SheetFieldEnd || c == '(') break;
    if (!IsLetter(c)) continue;
    const std::int32_t value = LetterValue(c);
    (IsVowel(c) ? vowels : consonants).Add(c, value, index);
    all.Add(c, value, index);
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
