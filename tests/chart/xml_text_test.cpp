/*
 * Checks the escaping of text for XML and the counting of its characters, both on UTF-8 that may
 * be malformed. The two treat a broken sequence alike, byte by byte.
 */
#include "chart/xml_text.h"

#include <gtest/gtest.h>

namespace numchart {
namespace {

// U+FFFD, the replacement character, in UTF-8.
constexpr const char* kFffd = "\xEF\xBF\xBD";

TEST(XmlTextTest, EscapesMarkupKeepsUnicodeAndReplacesWhatXmlCannotHold) {
  // The text is a std::string with its length given where it holds a NUL, as a plain literal would
  // end there. "\x1F" and "b" are separate literals because b would be read as another hex digit.
  // Bytes that form no valid sequence are replaced one for one, while U+FFFE is well formed and
  // gives a single replacement for its three bytes.
  const struct { std::string text, xml; } cases[] = {
      {"a<b>c", "a&lt;b&gt;c"},
      {"R&D", "R&amp;D"},
      {"\"q\" 'a'", "&quot;q&quot; &apos;a&apos;"},
      {"&amp;", "&amp;amp;"},
      {" ohen(+),drevo(-)", " ohen(+),drevo(-)"},
      {"12:00:00\xE2\x80\xAFPM", "12:00:00\xE2\x80\xAFPM"},  // a narrow no-break space before PM
      {"\xC3\xA1\xF0\x9F\x98\x80", "\xC3\xA1\xF0\x9F\x98\x80"},
      {"a\tb", "a\tb"},
      {std::string("a\0b", 3), std::string("a") + kFffd + "b"},
      {"a\x01\x1F" "b", std::string("a") + kFffd + kFffd + "b"},
      {"\xFF", kFffd},
      {"\xC0\xAF", std::string(kFffd) + kFffd},              // overlong '/'
      {"\xED\xA0\x80", std::string(kFffd) + kFffd + kFffd},  // a surrogate
      {"\xF4\x90\x80\x80", std::string(kFffd) + kFffd + kFffd + kFffd},  // above U+10FFFF
      {"\xE2\x82", std::string(kFffd) + kFffd},              // cut short at the end
      {"\xE2\x82<", std::string(kFffd) + kFffd + "&lt;"},    // cut short before markup
      {"\xEF\xBF\xBE", kFffd},                               // U+FFFE, no XML character
  };
  for (const auto& c : cases) {
    // The "x" already there must survive, since the function appends.
    std::string out = "x";
    AppendXmlText(out, c.text);
    EXPECT_EQ(out, "x" + c.xml) << c.text;
  }
}

TEST(XmlTextTest, CountsCharactersAndEachStrayByteOnce) {
  // The cut-short E2 82 counts as two, and the "a" after it as one more.
  const struct { std::string text; int count; } cases[] = {
      {"", 0}, {"29.12.1975", 10}, {"12:00:00\xE2\x80\xAFPM", 11}, {"\xC3\xA1", 1}, {"\xFF\xFE", 2}, {"\xE2\x82" "a", 3}};
  for (const auto& c : cases) EXPECT_EQ(CharacterCount(c.text), c.count) << c.text;
}

}  // namespace
}  // namespace numchart
