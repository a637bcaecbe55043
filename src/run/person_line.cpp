/*
 * Splits a line into words, tries the first one to five of them as a date, then the last ones, and
 * returns the words left over as the name.
 */
#include "run/person_line.h"

#include <vector>

#include "text/blanks.h"

namespace numchart {

namespace {

// Where each run of non-blanks starts and ends.
struct Word {
  std::size_t begin, end;
};

std::vector<Word> WordsOf(std::string_view text) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (at < text.size()) {
    if (const std::size_t blank = BlankAt(text.substr(at)); blank > 0) {
      at += blank;
      continue;
    }
    const std::size_t begin = at;
    while (at < text.size() && BlankAt(text.substr(at)) == 0) ++at;
    words.push_back({begin, at});
  }
  return words;
}

// Words first up to but not including last, with the blanks between them kept as written; empty
// when the range is.
std::string_view Span(std::string_view text, const std::vector<Word>& words, std::size_t first, std::size_t last) {
  if (first >= last) return {};
  return text.substr(words[first].begin, words[last - 1].end - words[first].begin);
}

}  // namespace

std::optional<PersonLine> ParsePersonLine(std::string_view line, int thisYear) {
  const std::vector<Word> words = WordsOf(line);
  const std::size_t n = words.size();
  // A date takes at most five words ("29 . 12 . 1975").
  for (std::size_t k = 1; k <= n && k <= 5; ++k) {
    // For "29 12 1975 Jana", k = 1 and 2 give no date, k = 3 does, and word 3 is the name.
    if (const auto date = ParseWholeDate(Span(line, words, 0, k), thisYear)) return PersonLine{std::string(Span(line, words, k, n)), *date};
  }
  // k stays below n because a line that is all date was already tried above.
  for (std::size_t k = 1; k < n && k <= 5; ++k) {
    if (const auto date = ParseWholeDate(Span(line, words, n - k, n), thisYear)) {
      return PersonLine{std::string(Span(line, words, 0, n - k)), *date};
    }
  }
  return std::nullopt;
}

}  // namespace numchart
