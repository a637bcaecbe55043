#include "clients/client_search.h"

#include <array>
#include <cctype>

#include "text/utf8.h"

namespace numchart {

namespace {

// The base letter of each character from U+00C0 to U+017F, as Unicode
// decomposes it; '*' is no letter (kept as it is), '2' a letter that folds
// to two (kTwoLetters). Checked against the Unicode names of the Latin-1
// Supplement and Latin Extended-A blocks.
constexpr std::string_view kBaseLetters =
    "aaaaaa2ceeeeiiii" "dnooooo*ouuuuy22"   // U+00C0
    "aaaaaa2ceeeeiiii" "dnooooo*ouuuuy2y"   // U+00E0
    "aaaaaaccccccccdd" "ddeeeeeeeeeegggg"   // U+0100
    "gggghhhhiiiiiiii" "ii22jjkkklllllll"   // U+0120
    "lllnnnnnnnnnoooo" "oo22rrrrrrssssss"   // U+0140
    "ssttttttuuuuuuuu" "uuuuwwyyyzzzzzzs";  // U+0160

struct TwoLetters {
  char32_t c;
  const char* folded;
};
constexpr std::array<TwoLetters, 9> kTwoLetters{{{0xC6, "ae"}, {0xDE, "th"}, {0xDF, "ss"}, {0xE6, "ae"},
                                                 {0xFE, "th"}, {0x132, "ij"}, {0x133, "ij"}, {0x152, "oe"},
                                                 {0x153, "oe"}}};

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0; }
bool IsCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// The folded form of one character, or nothing when it stays as written.
std::string_view FoldedLetter(char32_t c, char& ascii) {
  if (c < 0x80) {
    ascii = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return {&ascii, 1};
  }
  if (c < 0xC0 || c > 0x17F) return {};
  const char base = kBaseLetters[c - 0xC0];
  if (base == '*') return {};
  if (base == '2') {
    for (const auto& two : kTwoLetters)
      if (two.c == c) return two.folded;
    return {};
  }
  ascii = base;
  return {&ascii, 1};
}

bool StartsAt(std::string_view text, std::size_t at, std::string_view word) {
  return text.compare(at, word.size(), word) == 0;
}

// The word starts one of the date's parts: at the start of a form or after
// a dot ("12.1975" and "1975" both find 29.12.1975, "9.12" does not).
bool FoundInDates(std::string_view dates, std::string_view word) {
  for (std::size_t at = 0; at < dates.size(); ++at) {
    const bool partStart = at == 0 || dates[at - 1] == '.' || dates[at - 1] == ' ';
    if (partStart && StartsAt(dates, at, word)) return true;
  }
  return false;
}

bool HasDigit(std::string_view word) {
  for (const char c : word)
    if (c >= '0' && c <= '9') return true;
  return false;
}

std::string TwoDigits(const std::string& field) { return field.size() == 1 ? "0" + field : field; }

}  // namespace

std::string FoldForSearch(std::string_view text) {
  std::string folded;
  bool pendingBlank = false;
  while (!text.empty()) {
    char32_t c = 0;
    std::size_t length = DecodeUtf8(text, c);
    if (length == 0) {
      // Not UTF-8: kept byte for byte, so that it still finds itself.
      length = 1;
      c = 0xFFFD;
    }
    const std::string_view raw = text.substr(0, length);
    text.remove_prefix(length);
    if (IsBlank(c)) {
      pendingBlank = !folded.empty();
      continue;
    }
    if (IsCombiningMark(c)) continue;
    if (pendingBlank) folded += ' ';
    pendingBlank = false;
    char ascii = 0;
    const std::string_view letter = FoldedLetter(c, ascii);
    folded += letter.empty() ? raw : letter;
  }
  return folded;
}

ClientSearchText SearchTextOf(const Client& client) {
  return {FoldForSearch(client.name), client.day + '.' + client.month + '.' + client.year + ' ' +
                                          TwoDigits(client.day) + '.' + TwoDigits(client.month) + '.' +
                                          client.year};
}

bool MatchesQuery(const ClientSearchText& client, std::string_view foldedQuery) {
  while (!foldedQuery.empty()) {
    const std::size_t space = foldedQuery.find(' ');
    const std::string_view word = foldedQuery.substr(0, space);
    foldedQuery.remove_prefix(space == std::string_view::npos ? foldedQuery.size() : space + 1);
    if (word.empty()) continue;
    const bool found = HasDigit(word) ? FoundInDates(client.dates, word)
                                      : client.name.find(word) != std::string::npos;
    if (!found) return false;
  }
  return true;
}

}  // namespace numchart
