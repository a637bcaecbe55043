/*
 * Turns a typed name into the text a chart shows, the capital letters without diacritics, and an
 * account of what became of each typed character. FoldName does this in one pass over the UTF-8
 * text and returns either the result or a FoldedName that carries a refusal message. FileNameWord
 * works from the shown text, and RecordNameFold turns the account into notes for the working.
 * SetRunName stores one result for the whole process, which RunName hands out by reference.
 */
#include "numerology/name_letters.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "sheet/working.h"
#include "text/blanks.h"
#include "text/utf8.h"

namespace numchart {

namespace {

// Pairs a precomposed character with its plain letter. Sixteen bits are enough for the code, as
// the table ends at U+212B.
struct BaseLetter {
  char16_t code;
  char base;  // in the letter's own case
};

// Every character whose canonical decomposition is a letter A-Z (either
// case) followed only by combining marks, with that letter; generated from
// Python's unicodedata (Unicode 14.0) with unicodedata.normalize('NFD', c)
// over U+0080 to U+2FFFF, and sorted by code.
constexpr BaseLetter kBaseLetters[] = {
    {0x00C0, 'A'}, {0x00C1, 'A'}, {0x00C2, 'A'}, {0x00C3, 'A'}, {0x00C4, 'A'}, {0x00C5, 'A'}, {0x00C7, 'C'}, {0x00C8, 'E'},
    {0x00C9, 'E'}, {0x00CA, 'E'}, {0x00CB, 'E'}, {0x00CC, 'I'}, {0x00CD, 'I'}, {0x00CE, 'I'}, {0x00CF, 'I'}, {0x00D1, 'N'},
    {0x00D2, 'O'}, {0x00D3, 'O'}, {0x00D4, 'O'}, {0x00D5, 'O'}, {0x00D6, 'O'}, {0x00D9, 'U'}, {0x00DA, 'U'}, {0x00DB, 'U'},
    {0x00DC, 'U'}, {0x00DD, 'Y'}, {0x00E0, 'a'}, {0x00E1, 'a'}, {0x00E2, 'a'}, {0x00E3, 'a'}, {0x00E4, 'a'}, {0x00E5, 'a'},
    {0x00E7, 'c'}, {0x00E8, 'e'}, {0x00E9, 'e'}, {0x00EA, 'e'}, {0x00EB, 'e'}, {0x00EC, 'i'}, {0x00ED, 'i'}, {0x00EE, 'i'},
    {0x00EF, 'i'}, {0x00F1, 'n'}, {0x00F2, 'o'}, {0x00F3, 'o'}, {0x00F4, 'o'}, {0x00F5, 'o'}, {0x00F6, 'o'}, {0x00F9, 'u'},
    {0x00FA, 'u'}, {0x00FB, 'u'}, {0x00FC, 'u'}, {0x00FD, 'y'}, {0x00FF, 'y'}, {0x0100, 'A'}, {0x0101, 'a'}, {0x0102, 'A'},
    {0x0103, 'a'}, {0x0104, 'A'}, {0x0105, 'a'}, {0x0106, 'C'}, {0x0107, 'c'}, {0x0108, 'C'}, {0x0109, 'c'}, {0x010A, 'C'},
    {0x010B, 'c'}, {0x010C, 'C'}, {0x010D, 'c'}, {0x010E, 'D'}, {0x010F, 'd'}, {0x0112, 'E'}, {0x0113, 'e'}, {0x0114, 'E'},
    {0x0115, 'e'}, {0x0116, 'E'}, {0x0117, 'e'}, {0x0118, 'E'}, {0x0119, 'e'}, {0x011A, 'E'}, {0x011B, 'e'}, {0x011C, 'G'},
    {0x011D, 'g'}, {0x011E, 'G'}, {0x011F, 'g'}, {0x0120, 'G'}, {0x0121, 'g'}, {0x0122, 'G'}, {0x0123, 'g'}, {0x0124, 'H'},
    {0x0125, 'h'}, {0x0128, 'I'}, {0x0129, 'i'}, {0x012A, 'I'}, {0x012B, 'i'}, {0x012C, 'I'}, {0x012D, 'i'}, {0x012E, 'I'},
    {0x012F, 'i'}, {0x0130, 'I'}, {0x0134, 'J'}, {0x0135, 'j'}, {0x0136, 'K'}, {0x0137, 'k'}, {0x0139, 'L'}, {0x013A, 'l'},
    {0x013B, 'L'}, {0x013C, 'l'}, {0x013D, 'L'}, {0x013E, 'l'}, {0x0143, 'N'}, {0x0144, 'n'}, {0x0145, 'N'}, {0x0146, 'n'},
    {0x0147, 'N'}, {0x0148, 'n'}, {0x014C, 'O'}, {0x014D, 'o'}, {0x014E, 'O'}, {0x014F, 'o'}, {0x0150, 'O'}, {0x0151, 'o'},
    {0x0154, 'R'}, {0x0155, 'r'}, {0x0156, 'R'}, {0x0157, 'r'}, {0x0158, 'R'}, {0x0159, 'r'}, {0x015A, 'S'}, {0x015B, 's'},
    {0x015C, 'S'}, {0x015D, 's'}, {0x015E, 'S'}, {0x015F, 's'}, {0x0160, 'S'}, {0x0161, 's'}, {0x0162, 'T'}, {0x0163, 't'},
    {0x0164, 'T'}, {0x0165, 't'}, {0x0168, 'U'}, {0x0169, 'u'}, {0x016A, 'U'}, {0x016B, 'u'}, {0x016C, 'U'}, {0x016D, 'u'},
    {0x016E, 'U'}, {0x016F, 'u'}, {0x0170, 'U'}, {0x0171, 'u'}, {0x0172, 'U'}, {0x0173, 'u'}, {0x0174, 'W'}, {0x0175, 'w'},
    {0x0176, 'Y'}, {0x0177, 'y'}, {0x0178, 'Y'}, {0x0179, 'Z'}, {0x017A, 'z'}, {0x017B, 'Z'}, {0x017C, 'z'}, {0x017D, 'Z'},
    {0x017E, 'z'}, {0x01A0, 'O'}, {0x01A1, 'o'}, {0x01AF, 'U'}, {0x01B0, 'u'}, {0x01CD, 'A'}, {0x01CE, 'a'}, {0x01CF, 'I'},
    {0x01D0, 'i'}, {0x01D1, 'O'}, {0x01D2, 'o'}, {0x01D3, 'U'}, {0x01D4, 'u'}, {0x01D5, 'U'}, {0x01D6, 'u'}, {0x01D7, 'U'},
    {0x01D8, 'u'}, {0x01D9, 'U'}, {0x01DA, 'u'}, {0x01DB, 'U'}, {0x01DC, 'u'}, {0x01DE, 'A'}, {0x01DF, 'a'}, {0x01E0, 'A'},
    {0x01E1, 'a'}, {0x01E6, 'G'}, {0x01E7, 'g'}, {0x01E8, 'K'}, {0x01E9, 'k'}, {0x01EA, 'O'}, {0x01EB, 'o'}, {0x01EC, 'O'},
    {0x01ED, 'o'}, {0x01F0, 'j'}, {0x01F4, 'G'}, {0x01F5, 'g'}, {0x01F8, 'N'}, {0x01F9, 'n'}, {0x01FA, 'A'}, {0x01FB, 'a'},
    {0x0200, 'A'}, {0x0201, 'a'}, {0x0202, 'A'}, {0x0203, 'a'}, {0x0204, 'E'}, {0x0205, 'e'}, {0x0206, 'E'}, {0x0207, 'e'},
    {0x0208, 'I'}, {0x0209, 'i'}, {0x020A, 'I'}, {0x020B, 'i'}, {0x020C, 'O'}, {0x020D, 'o'}, {0x020E, 'O'}, {0x020F, 'o'},
    {0x0210, 'R'}, {0x0211, 'r'}, {0x0212, 'R'}, {0x0213, 'r'}, {0x0214, 'U'}, {0x0215, 'u'}, {0x0216, 'U'}, {0x0217, 'u'},
    {0x0218, 'S'}, {0x0219, 's'}, {0x021A, 'T'}, {0x021B, 't'}, {0x021E, 'H'}, {0x021F, 'h'}, {0x0226, 'A'}, {0x0227, 'a'},
    {0x0228, 'E'}, {0x0229, 'e'}, {0x022A, 'O'}, {0x022B, 'o'}, {0x022C, 'O'}, {0x022D, 'o'}, {0x022E, 'O'}, {0x022F, 'o'},
    {0x0230, 'O'}, {0x0231, 'o'}, {0x0232, 'Y'}, {0x0233, 'y'}, {0x1E00, 'A'}, {0x1E01, 'a'}, {0x1E02, 'B'}, {0x1E03, 'b'},
    {0x1E04, 'B'}, {0x1E05, 'b'}, {0x1E06, 'B'}, {0x1E07, 'b'}, {0x1E08, 'C'}, {0x1E09, 'c'}, {0x1E0A, 'D'}, {0x1E0B, 'd'},
    {0x1E0C, 'D'}, {0x1E0D, 'd'}, {0x1E0E, 'D'}, {0x1E0F, 'd'}, {0x1E10, 'D'}, {0x1E11, 'd'}, {0x1E12, 'D'}, {0x1E13, 'd'},
    {0x1E14, 'E'}, {0x1E15, 'e'}, {0x1E16, 'E'}, {0x1E17, 'e'}, {0x1E18, 'E'}, {0x1E19, 'e'}, {0x1E1A, 'E'}, {0x1E1B, 'e'},
    {0x1E1C, 'E'}, {0x1E1D, 'e'}, {0x1E1E, 'F'}, {0x1E1F, 'f'}, {0x1E20, 'G'}, {0x1E21, 'g'}, {0x1E22, 'H'}, {0x1E23, 'h'},
    {0x1E24, 'H'}, {0x1E25, 'h'}, {0x1E26, 'H'}, {0x1E27, 'h'}, {0x1E28, 'H'}, {0x1E29, 'h'}, {0x1E2A, 'H'}, {0x1E2B, 'h'},
    {0x1E2C, 'I'}, {0x1E2D, 'i'}, {0x1E2E, 'I'}, {0x1E2F, 'i'}, {0x1E30, 'K'}, {0x1E31, 'k'}, {0x1E32, 'K'}, {0x1E33, 'k'},
    {0x1E34, 'K'}, {0x1E35, 'k'}, {0x1E36, 'L'}, {0x1E37, 'l'}, {0x1E38, 'L'}, {0x1E39, 'l'}, {0x1E3A, 'L'}, {0x1E3B, 'l'},
    {0x1E3C, 'L'}, {0x1E3D, 'l'}, {0x1E3E, 'M'}, {0x1E3F, 'm'}, {0x1E40, 'M'}, {0x1E41, 'm'}, {0x1E42, 'M'}, {0x1E43, 'm'},
    {0x1E44, 'N'}, {0x1E45, 'n'}, {0x1E46, 'N'}, {0x1E47, 'n'}, {0x1E48, 'N'}, {0x1E49, 'n'}, {0x1E4A, 'N'}, {0x1E4B, 'n'},
    {0x1E4C, 'O'}, {0x1E4D, 'o'}, {0x1E4E, 'O'}, {0x1E4F, 'o'}, {0x1E50, 'O'}, {0x1E51, 'o'}, {0x1E52, 'O'}, {0x1E53, 'o'},
    {0x1E54, 'P'}, {0x1E55, 'p'}, {0x1E56, 'P'}, {0x1E57, 'p'}, {0x1E58, 'R'}, {0x1E59, 'r'}, {0x1E5A, 'R'}, {0x1E5B, 'r'},
    {0x1E5C, 'R'}, {0x1E5D, 'r'}, {0x1E5E, 'R'}, {0x1E5F, 'r'}, {0x1E60, 'S'}, {0x1E61, 's'}, {0x1E62, 'S'}, {0x1E63, 's'},
    {0x1E64, 'S'}, {0x1E65, 's'}, {0x1E66, 'S'}, {0x1E67, 's'}, {0x1E68, 'S'}, {0x1E69, 's'}, {0x1E6A, 'T'}, {0x1E6B, 't'},
    {0x1E6C, 'T'}, {0x1E6D, 't'}, {0x1E6E, 'T'}, {0x1E6F, 't'}, {0x1E70, 'T'}, {0x1E71, 't'}, {0x1E72, 'U'}, {0x1E73, 'u'},
    {0x1E74, 'U'}, {0x1E75, 'u'}, {0x1E76, 'U'}, {0x1E77, 'u'}, {0x1E78, 'U'}, {0x1E79, 'u'}, {0x1E7A, 'U'}, {0x1E7B, 'u'},
    {0x1E7C, 'V'}, {0x1E7D, 'v'}, {0x1E7E, 'V'}, {0x1E7F, 'v'}, {0x1E80, 'W'}, {0x1E81, 'w'}, {0x1E82, 'W'}, {0x1E83, 'w'},
    {0x1E84, 'W'}, {0x1E85, 'w'}, {0x1E86, 'W'}, {0x1E87, 'w'}, {0x1E88, 'W'}, {0x1E89, 'w'}, {0x1E8A, 'X'}, {0x1E8B, 'x'},
    {0x1E8C, 'X'}, {0x1E8D, 'x'}, {0x1E8E, 'Y'}, {0x1E8F, 'y'}, {0x1E90, 'Z'}, {0x1E91, 'z'}, {0x1E92, 'Z'}, {0x1E93, 'z'},
    {0x1E94, 'Z'}, {0x1E95, 'z'}, {0x1E96, 'h'}, {0x1E97, 't'}, {0x1E98, 'w'}, {0x1E99, 'y'}, {0x1EA0, 'A'}, {0x1EA1, 'a'},
    {0x1EA2, 'A'}, {0x1EA3, 'a'}, {0x1EA4, 'A'}, {0x1EA5, 'a'}, {0x1EA6, 'A'}, {0x1EA7, 'a'}, {0x1EA8, 'A'}, {0x1EA9, 'a'},
    {0x1EAA, 'A'}, {0x1EAB, 'a'}, {0x1EAC, 'A'}, {0x1EAD, 'a'}, {0x1EAE, 'A'}, {0x1EAF, 'a'}, {0x1EB0, 'A'}, {0x1EB1, 'a'},
    {0x1EB2, 'A'}, {0x1EB3, 'a'}, {0x1EB4, 'A'}, {0x1EB5, 'a'}, {0x1EB6, 'A'}, {0x1EB7, 'a'}, {0x1EB8, 'E'}, {0x1EB9, 'e'},
    {0x1EBA, 'E'}, {0x1EBB, 'e'}, {0x1EBC, 'E'}, {0x1EBD, 'e'}, {0x1EBE, 'E'}, {0x1EBF, 'e'}, {0x1EC0, 'E'}, {0x1EC1, 'e'},
    {0x1EC2, 'E'}, {0x1EC3, 'e'}, {0x1EC4, 'E'}, {0x1EC5, 'e'}, {0x1EC6, 'E'}, {0x1EC7, 'e'}, {0x1EC8, 'I'}, {0x1EC9, 'i'},
    {0x1ECA, 'I'}, {0x1ECB, 'i'}, {0x1ECC, 'O'}, {0x1ECD, 'o'}, {0x1ECE, 'O'}, {0x1ECF, 'o'}, {0x1ED0, 'O'}, {0x1ED1, 'o'},
    {0x1ED2, 'O'}, {0x1ED3, 'o'}, {0x1ED4, 'O'}, {0x1ED5, 'o'}, {0x1ED6, 'O'}, {0x1ED7, 'o'}, {0x1ED8, 'O'}, {0x1ED9, 'o'},
    {0x1EDA, 'O'}, {0x1EDB, 'o'}, {0x1EDC, 'O'}, {0x1EDD, 'o'}, {0x1EDE, 'O'}, {0x1EDF, 'o'}, {0x1EE0, 'O'}, {0x1EE1, 'o'},
    {0x1EE2, 'O'}, {0x1EE3, 'o'}, {0x1EE4, 'U'}, {0x1EE5, 'u'}, {0x1EE6, 'U'}, {0x1EE7, 'u'}, {0x1EE8, 'U'}, {0x1EE9, 'u'},
    {0x1EEA, 'U'}, {0x1EEB, 'u'}, {0x1EEC, 'U'}, {0x1EED, 'u'}, {0x1EEE, 'U'}, {0x1EEF, 'u'}, {0x1EF0, 'U'}, {0x1EF1, 'u'},
    {0x1EF2, 'Y'}, {0x1EF3, 'y'}, {0x1EF4, 'Y'}, {0x1EF5, 'y'}, {0x1EF6, 'Y'}, {0x1EF7, 'y'}, {0x1EF8, 'Y'}, {0x1EF9, 'y'},
    {0x212A, 'K'}, {0x212B, 'A'},
};

// Returns the plain letter in the case it was typed in, or 0 when there is none: é gives e, while
// ł (U+0142) has no entry and gives 0. The binary search relies on the table being sorted by code;
// an entry out of order could hide itself or others.
char BaseOf(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return static_cast<char>(c);
  if (c > 0xFFFF) return 0;
  const auto* found = std::lower_bound(std::begin(kBaseLetters), std::end(kBaseLetters), c,
                                       [](const BaseLetter& b, char32_t code) { return b.code < code; });
  // lower_bound stops at the first code that is not below c, which may be another character:
  // U+00C6 lands on the entry for U+00C7. Hence the comparison.
  return found != std::end(kBaseLetters) && found->code == c ? found->base : 0;
}

// Expects an ASCII letter. The lower-case ones lie above the capitals, so comparing with 'a' tells
// them apart.
char Capital(char base) { return base >= 'a' ? static_cast<char>(base - 'a' + 'A') : base; }

// The marks that the decompositions above put after their letters.
bool IsCombiningMark(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

// The hyphen, the non-breaking hyphens, the apostrophe and its typographic forms.
bool IsJoiner(char32_t c) { return c == '-' || c == 0x2010 || c == 0x2011 || c == '\'' || c == 0x2019 || c == 0x02BC; }

// What the chart shows for a joiner: the ASCII sign of its kind.
char ShownJoiner(char32_t c) { return c == '-' || c == 0x2010 || c == 0x2011 ? '-' : '\''; }

// A character that shows something where a message writes it.
bool IsVisible(char32_t c) {
  // Printable ASCII passes at once, and the ranges below take out what would show as nothing
  // between quotation marks, such as the zero-width joiner U+200D. RefusedCharacter names those by
  // their code alone.
  if (c > 0x20 && c < 0x7F) return true;
  if (c <= 0xA0 || IsCombiningMark(c)) return false;
  if (c >= 0x2000 && c <= 0x206F) return false;  // blanks and format characters
  if (c >= 0xE000 && c <= 0xF8FF) return false;  // private use
  if (c >= 0xFE00 && c <= 0xFE0F) return false;  // variation selectors
  if (c >= 0xFFF0 && c <= 0xFFFF) return false;
  // From U+E0000 on come tags, further variation selectors and the private use planes.
  return c < 0xE0000;
}

// Pads to at least four hexadecimal digits: 7 becomes U+0007, and 0x1F600 becomes U+1F600. Even
// eight digits with the prefix and the terminating null fit into the buffer.
std::string CodeOf(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Starts with a blank because it is joined directly to the sentence before it.
const char* const kWhatANameHolds =
    " Meno môže obsahovať len písmená latinky (aj s diakritikou), medzery, spojovníky a apostrofy.";

// Names the character in a way the user can recognise: 5 appears in quotation marks, ß in
// quotation marks with (U+00DF) after it, and an invisible character as its code alone.
std::string RefusedCharacter(std::string_view typed, char32_t c) {
  const std::string named = IsVisible(c) ? "„" + std::string(typed) + "“" + (c < 0x80 ? "" : " (" + CodeOf(c) + ")")
                                         : CodeOf(c);
  return "Meno nemôže obsahovať znak " + named + "." + kWhatANameHolds;
}

// Starts from a fresh FoldedName, so nothing collected before the refusal reaches the caller.
FoldedName Refused(std::string refusal) {
  FoldedName name;
  name.refusal = std::move(refusal);
  return name;
}

}  // namespace

// Builds three results side by side: typed records every character, shown keeps case and joiners,
// and letters holds capitals with one blank between words. "Ján  O'Hara " is shown as "Jan O'Hara"
// and gives the letters "JAN OHARA". Blanks are settled late, when the next character or the end
// of the text tells whether they separate anything.
FoldedName FoldName(std::string_view typed) {
  FoldedName name;
  bool pendingBlank = false;     // a blank after a word, shown when another word follows
  bool blankSinceLetter = false;  // the next letter starts a new word of the letters
  for (std::size_t at = 0; at < typed.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(typed.substr(at), c);
    // Length 0 stands for bytes that do not decode. The loop must end here, since at would not
    // move on.
    if (length == 0) return Refused("Meno nie je platný text v kódovaní UTF-8.");
    const std::string_view one = typed.substr(at, length);
    at += length;
    // An e followed by U+0301 becomes a single entry, and its E stays in letters unchanged. A mark
    // with no letter right before it falls through and is refused below, because it has no base
    // letter.
    if (IsCombiningMark(c) && !name.typed.empty() &&
        (name.typed.back().kind == TypedKind::Letter || name.typed.back().kind == TypedKind::Folded)) {
      // A mark typed apart from its letter goes with the letter.
      name.typed.back().typed += one;
      // Even a plain capital counts as changed once it carries a mark, so that RecordNameFold
      // lists it.
      name.typed.back().kind = TypedKind::Folded;
      continue;
    }
    if (IsBlank(c)) {
      // The first blank after something shown separates; leading blanks and repeated ones are
      // passed over.
      const bool separates = !name.shown.empty() && !pendingBlank;
      name.typed.push_back({std::string(one), separates ? TypedKind::Blank : TypedKind::PassedOver});
      pendingBlank = pendingBlank || separates;
      // Set by passed-over blanks as well. At the start this adds nothing, because a blank goes
      // into letters only after an earlier letter.
      blankSinceLetter = true;
      continue;
    }
    const char base = BaseOf(c);
    const bool joiner = IsJoiner(c);
    // The first character that is neither a letter nor a joiner refuses the whole name; it is not
    // dropped silently.
    if (base == 0 && !joiner) return Refused(RefusedCharacter(one, c));
    // A joiner claims the pending blank just as a letter does: "A - B" is shown as typed, while
    // its letters are "A B".
    if (pendingBlank) {
      name.shown += ' ';
      pendingBlank = false;
    }
    // A joiner leaves blankSinceLetter alone, so the letters on both sides stay one word:
    // "Anna-Mária" gives ANNAMARIA.
    if (joiner) {
      name.typed.push_back({std::string(one), TypedKind::Joiner});
      name.shown += ShownJoiner(c);
    } else {
      const char letter = Capital(base);
      // Letter is for a character typed as a plain capital; both a and Á are Folded, with the
      // letter A.
      name.typed.push_back({std::string(one), c == static_cast<char32_t>(letter) ? TypedKind::Letter : TypedKind::Folded,
                            letter});
      name.shown += base;
      // The blank is added together with the next letter, so letters neither starts nor ends with
      // one.
      if (blankSinceLetter && !name.letters.empty()) name.letters += ' ';
      blankSinceLetter = false;
      name.letters += letter;
    }
  }
  // The blank that a last word left pending is passed over.
  if (pendingBlank) {
    // The pending blank need not be the last entry: after "Eva" and two blanks, a PassedOver entry
    // follows it. The search therefore goes back to the nearest Blank.
    for (auto it = name.typed.rbegin(); it != name.typed.rend(); ++it) {
      if (it->kind == TypedKind::Blank) {
        it->kind = TypedKind::PassedOver;
        break;
      }
    }
  }
  // Measured after folding and after extra blanks are gone. The shown text is pure ASCII, so its
  // size in bytes is its number of characters, and a two-byte á counts as one.
  if (name.shown.size() > static_cast<std::size_t>(kNameMaxLength)) {
    return Refused("Meno môže mať najviac " + std::to_string(kNameMaxLength) + " znakov.");
  }
  // Reached by a name made of joiners alone, such as "-".
  if (name.letters.empty() && !name.shown.empty()) return Refused("Meno musí obsahovať aspoň jedno písmeno.");
  // Empty or all-blank input is no error: the result is empty and carries no refusal, which tells
  // it from a refused name.
  if (name.letters.empty()) return {};
  name.asTyped = typed;
  return name;
}

// Builds the word from the shown text, keeping its case: apostrophes vanish, and blanks and
// hyphens become single hyphens. "Jana O'Hara - Nova" gives "Jana-OHara-Nova". An empty name gives
// an empty word.
std::string FileNameWord(const FoldedName& name) {
  std::string word;
  for (char c : name.shown) {
    if (c == '\'') continue;
    if (c == ' ' || c == '-') {
      // Skips a hyphen at the start and one that would follow another; the loop at the end removes
      // the one a trailing joiner leaves.
      if (!word.empty() && word.back() != '-') word += '-';
      continue;
    }
    word += c;
  }
  while (!word.empty() && word.back() == '-') word.pop_back();
  return word;
}

// Writes the notes in reading order: the name as typed, joiners and uncounted blanks where they
// occur, the converted letters, and the resulting letters. A null steps or a name without letters
// records nothing, which covers refused names too.
void RecordNameFold(const FoldedName& name, Steps* steps) {
  if (steps == nullptr || name.letters.empty()) return;
  // This first note also ensures that steps->back() in the loop has an element to compare with.
  steps->push_back(NoteStep("napísané: " + name.asTyped));
  bool anyLetter = false;
  for (std::size_t i = 0; i < name.typed.size(); ++i) {
    const TypedChar& t = name.typed[i];
    if (t.kind == TypedKind::Letter || t.kind == TypedKind::Folded) anyLetter = true;
    if (t.kind == TypedKind::Joiner) steps->push_back(NoteStep("„" + t.typed + "“ spája susedné písmená do jedného slova"));
    if (t.kind != TypedKind::PassedOver) continue;
    // True when nothing but blanks follows from here on. FoldName has already marked the trailing
    // separator as PassedOver, so it is reported as well.
    const bool last = std::all_of(name.typed.begin() + static_cast<std::ptrdiff_t>(i), name.typed.end(), [](const TypedChar& c) {
      return c.kind == TypedKind::PassedOver || c.kind == TypedKind::Blank;
    });
    // The start is tested first, then the end; what remains is an extra blank between words, such
    // as the second one in "Eva  Nova".
    const char* where = !anyLetter ? "na začiatku" : last ? "na konci" : "navyše medzi slovami";
    Step note = NoteStep(std::string("medzery ") + where + " sa nepočítajú");
    // One step for a run of them.
    if (steps->back() != note) steps->push_back(std::move(note));
  }
  std::string folded;
  for (const TypedChar& t : name.typed) {
    // For "Ján" the list reads á→A, n→N; the J was typed as a plain capital and is left out.
    if (t.kind == TypedKind::Folded) folded += (folded.empty() ? "" : ", ") + t.typed + "→" + t.letter;
  }
  if (!folded.empty()) steps->push_back(NoteStep("prevedené na veľké písmená bez diakritiky: " + folded));
  steps->push_back(NoteStep("písmená: " + name.letters));
  steps->push_back(NoteStep("na grafe bez diakritiky"));
}

namespace {
// Holds an empty FoldedName until the first SetRunName.
FoldedName runName;
}  // namespace

// The reference stays valid while the program runs, but the next SetRunName replaces what it
// shows; a caller that needs the old name must copy it.
const FoldedName& RunName() { return runName; }
void SetRunName(FoldedName name) { runName = std::move(name); }

}  // namespace numchart
