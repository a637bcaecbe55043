#pragma once
// The letters of a name as typed (UTF-8): the one rule that turns it into
// the capitals and single blanks of the Sheet's name section, or refuses it
// with a message that names the character. The window, the command line,
// the batch and the module pass the name through as typed; only this folds.
#include <string>
#include <string_view>
#include <vector>

#include "sheet/working.h"

namespace numchart {

// The most characters a name may hold, counted as the chart shows it
// (letters, single blanks, hyphens and apostrophes): the chart has room for
// this many beside its label.
inline constexpr int kNameMaxLength = 38;

// What became of one character as typed.
enum class TypedKind {
  Letter,      // A-Z kept as it is
  Folded,      // a small letter or one with a diacritic, counted as its base capital
  Joiner,      // a hyphen or an apostrophe: its neighbours stay one word
  Blank,       // the blank between two words
  PassedOver,  // a blank before the first word, after the last or after another blank
};

struct TypedChar {
  std::string typed;  // the character as typed, with any combining marks after it
  TypedKind kind;
  char letter = 0;  // the capital it counts as (Letter and Folded)
};

struct FoldedName {
  std::string asTyped;           // the name as it came, for the texts that show it so
  std::string letters;           // the Sheet's name section: "JANA NOVAKOVA"; empty for no name
  std::string shown;             // the chart's text: "Jana Novakova", own case, no diacritics
  std::vector<TypedChar> typed;  // every character as typed, in order
  std::string refusal;           // why the name was refused; empty when it was not
  bool Refused() const { return !refusal.empty(); }
  bool Empty() const { return letters.empty() && !Refused(); }
};

// Case folded first, then every Latin letter that Unicode writes as a
// letter A-Z and marks (á, ä, č, ď, ě, ĺ, ľ, ň, ô, ŕ, ř, š, ť, ů, ž, ...) as
// that letter; combining marks typed after a letter go with it. Blanks
// (tabs and no-break spaces too) separate the words; a hyphen or an
// apostrophe joins its neighbours. Blanks only: no name. Anything else, a
// name without letters, text that is not UTF-8, or more than kNameMaxLength
// characters: refused.
FoldedName FoldName(std::string_view typed);

// The name as a file name shows it: the chart's letters in their own case,
// a hyphen for each blank and hyphen, apostrophes left out ("Jana-Novakova",
// "Anna-Maria-ONeill"); empty without a name. ASCII letters and hyphens
// only, so that every file system takes it.
std::string FileNameWord(const FoldedName& name);

// The fold's working, for the name's reading: the name as typed, what was
// passed over or joined, what was folded, the letters counted.
void RecordNameFold(const FoldedName& name, Steps* steps);

// The name of the run under way, as folded (empty between runs and for the
// placeholder): the name numbers' working shows each letter as typed.
const FoldedName& RunName();
void SetRunName(FoldedName name);

}  // namespace numchart
