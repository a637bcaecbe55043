#include "files/shown_text.h"

#include <gtest/gtest.h>

#include <string>

using numchart::ShownText;

TEST(ShownText, EscapesWhatATerminalWouldObeyAndCutsLongTexts) {
  const std::string sixty(60, 'a');
  struct Case {
    std::string raw, shown;
  };
  const Case cases[] = {
      {"29 12 1975", "29 12 1975"},
      {"", ""},
      {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},  // a window title set through the terminal
      {"a\tb\r\n\x7f", "a\\x09b\\x0d\\x0a\\x7f"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},           // C1 control sequence introducer
      {"d\xc3\xa1tum \xe2\x82\xac", "d\xc3\xa1tum \xe2\x82\xac"},  // UTF-8 stays as it is
      {"\xff\xfe", "\\xff\\xfe"},
      {"\xc3", "\\xc3"},                            // a sequence cut short
      {"\xc0\xaf", "\\xc0\\xaf"},                   // an overlong slash
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // a surrogate
      {sixty, sixty},
      {sixty + "b", sixty + "..."},
      {std::string(5000, 'x'), std::string(60, 'x') + "..."},
      {std::string(59, 'a') + "\xc5\xbe" + "b", std::string(59, 'a') + "\xc5\xbe..."},  // characters, not bytes
      {std::string(58, 'a') + "\x1b", std::string(58, 'a') + "..."},  // no escape cut in two
      {std::string(56, 'a') + "\x1b", std::string(56, 'a') + "\\x1b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownText(c.raw), c.shown) << c.raw;
  }
}
