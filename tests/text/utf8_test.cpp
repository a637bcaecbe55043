#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace numchart {
namespace {

TEST(DecodeUtf8, TakesWellFormedSequencesAndRefusesEverythingElse) {
  const struct {
    std::string_view bytes;
    std::size_t length;
    char32_t character;  // when length is not 0
  } cases[] = {
      {"A", 1, U'A'},
      {std::string_view("\0", 1), 1, U'\0'},
      {"\xC2\xA0", 2, U'\u00A0'},
      {"\xC3\xA1z", 2, U'\u00E1'},      // only the first character
      {"\xE2\x82\xAC", 3, U'\u20AC'},
      {"\xEF\xBF\xBF", 3, U'\uFFFF'},
      {"\xF0\x9F\x98\x80", 4, U'\U0001F600'},
      {"\xF4\x8F\xBF\xBF", 4, U'\U0010FFFF'},
      {"", 0, 0},
      {"\x80", 0, 0},                  // a continuation byte alone
      {"\xC0\xAF", 0, 0},              // overlong
      {"\xC1\xBF", 0, 0},
      {"\xE0\x9F\xBF", 0, 0},          // overlong
      {"\xF0\x8F\xBF\xBF", 0, 0},      // overlong
      {"\xED\xA0\x80", 0, 0},          // a surrogate
      {"\xF4\x90\x80\x80", 0, 0},      // above U+10FFFF
      {"\xF5\x80\x80\x80", 0, 0},
      {"\xFF", 0, 0},
      {"\xE2\x82", 0, 0},              // cut short
      {"\xE2\x28\xA1", 0, 0},          // a second byte that is no continuation
      {"\xF0\x9F\x98\x41", 0, 0},      // a last byte that is no continuation
  };
  for (const auto& c : cases) {
    char32_t character = U'?';
    EXPECT_EQ(DecodeUtf8(c.bytes, character), c.length) << testing::PrintToString(c.bytes);
    EXPECT_EQ(character, c.length ? c.character : U'?') << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace numchart
