/*
 * Runs the whole calculation through a TestHost that supplies the three date fields and logs what
 * the run asks of it. The Sheet and the scratch files are captured inside the draw callback,
 * because the files are expected to be gone once RunCalculation returns. One date is compared in
 * full and others by selected lines; the rest covers filtered input, a rejected date, a date
 * without a Chinese line and runs made one after another.
 */
#include "run/calculation_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/test_host.h"
#include "chinese_sign/exchange_file.h"
#include "numerology/birth_numbers.h"
#include "numerology/date_checks.h"
#include "sheet/sheet.h"
#include "sheet/work_list.h"
#include "support/scratch_dir.h"

using namespace numchart;
using namespace numchart::testing_support;

namespace {

// What the exchange file carries last; the host then gets it with the two
// grid lines after it.
const std::string kExchanged29121975 =
    "29.12.1975# A B #"
    "\r\n!9(36)#\r\n@11#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<29121975#\r\n>29121975936#"
    "\r\n= 2,9-pondelok-Neptun,Mesiac #"
    "\r\n[ 8-Kozorozec(Byvol)-Saturn zem(-),voda(-) #"
    "\r\n] 4-Zajac,drevo(-) drevo(-) #"
    "\r\n.27#\r\n:27(14)5#\r\n:36(33)6#\r\n:45(11)2#\r\n:54(25)7#";
const std::string kSheet29121975 = kExchanged29121975 + "\r\n~936 #\r\n| 44,9,11 ";

class CalculationRunTest : public ::testing::Test {
 protected:
  // The Sheet as the renderer finds it, and what the directory held then.
  struct AtDraw {
    std::string sheet;
    // This default and the one of hourFileThere are the opposite of what the tests expect, so a
    // run that never draws fails instead of passing on defaults.
    std::int32_t pos = -1;
    std::string nameFile, exchangeFile;
    bool hourFileThere = true;
  };

  // The hook refers to the local seen, so a host must not draw again after Run has returned unless
  // Run is called on it anew, which replaces the hook.
  AtDraw Run(TestHost& host) {
    AtDraw seen;
    host.onDraw = [&](Working&) {
      seen.sheet = std::string(SheetContent());
      seen.pos = SheetPos;
      seen.nameFile = ReadWholeFile(NameFileName);
      seen.exchangeFile = ReadWholeFile(ExchangeFileName);
      seen.hourFileThere = FileExists(HourFileName);
    };
    RunCalculation(host);
    return seen;
  }

  void ExpectNoScratchFiles() {
    for (const char* name : kScratchFiles) EXPECT_FALSE(FileExists(name)) << name;
  }

  // As a fixture member it lives through the whole test body, including the file checks made after
  // a run.
  ScratchDir dir;
};

TEST_F(CalculationRunTest, SheetForTheExampleDateIsExactAndTheScratchFilesAreGone) {
  TestHost host("29", "12", "1975");
  const AtDraw seen = Run(host);
  EXPECT_EQ(seen.sheet, kSheet29121975);
  EXPECT_EQ(seen.pos, 0);
  EXPECT_EQ(seen.exchangeFile, kExchanged29121975);
  EXPECT_EQ(seen.nameFile, "# A  #");
  // The hour file must be gone before drawing starts, while the name and exchange files can still
  // be read then.
  EXPECT_FALSE(seen.hourFileThere);
  EXPECT_EQ(host.events, (std::vector<std::string>{"reset", "draw", "show"}));
  // The globals keep the parsed date after the run; here the text fields have become numbers.
  EXPECT_EQ(BirthDay, 29);
  EXPECT_EQ(BirthMonth, 12);
  EXPECT_EQ(BirthYear, 1975);
  ExpectNoScratchFiles();
}

struct ListedLines {
  const char *day, *month, *year;
  std::vector<std::string> lines;
};

TEST_F(CalculationRunTest, ListedLinesOfOtherDates) {
  // A sum that needs no reduction has no brackets: 1 + 1 + 2 = 4 gives "!4#", while 5 + 3 + 2 = 10
  // gives "!1(10)#". 1.1.2000 is still Zajac because the Chinese year changed in February, and by
  // 5 March it is Drak. A leading zero in the day stays in the "<" line.
  const ListedLines cases[] = {
      {"1", "1", "2000", {"!4#", "@1#", ">1120004#", "] 4-Zajac,zem(-) drevo(-) #", ".32#", ":32(2)2#", ":41(3)3#", ":50(5)5#", ":59(3)3#"}},
      {"05", "3", "2000", {"!1(10)#", "@5#", "<0532000#", "] 5-Drak,kov(+) drevo(+) #", ".35#"}},
      {"19", "10", "1989", {"!2(38)#", "@1#", ".34#", ":34(11)2#", ":43(37)1#", ":52(3)3#", ":61(28)1#"}},
      {"5", "12", "1975", {"!3(30)#", "@5#", ".33#", ":33(8)8#", ":42(27)9#", ":51(17)8#", ":60(25)7#"}},
  };
  for (const auto& c : cases) {
    const std::string date = std::string(c.day) + "." + c.month + "." + c.year;
    SCOPED_TRACE(date);
    TestHost host(c.day, c.month, c.year);
    const std::string sheet = Run(host).sheet;
    // 7 is the length of "# A B #", the name section when no name is given.
    EXPECT_EQ(sheet.substr(0, date.size() + 7), date + "# A B #");
    // The line break in front ties the match to the start of a line, so the same text inside
    // another line can't pass.
    for (const auto& line : c.lines) EXPECT_NE(sheet.find("\r\n" + line), std::string::npos) << line;
    ExpectNoScratchFiles();
  }
}

struct CaptureCase {
  const char *day, *month, *year;
  const char* dateSection;
};

// Other characters are dropped and what is left closes up: "1a5", "0x3" and "19 80" give
// 15.03.1980. A dot typed inside a field stays beside the two separators, and empty fields leave
// just those two.
TEST_F(CalculationRunTest, DateSectionKeepsOnlyDigitsAndDots) {
  const CaptureCase cases[] = {
      {"5", "3", "1980", "5.3.1980"},
      {"5", "3", "", "5.3."},
      {"", "3", "1980", ".3.1980"},
      {"1a5", "0x3", "19 80", "15.03.1980"},
      {"1.5", "3", "1980", "1.5.3.1980"},
      {"", "", "", ".."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dateSection);
    TestHost host(c.day, c.month, c.year);
    CaptureDate(host);
    std::string captured;
    // WorkList holds character codes as numbers, with WorkCount telling how many belong to this
    // capture.
    for (std::int32_t i = 0; i < WorkCount; ++i) captured.push_back(static_cast<char>(WorkList[i]));
    EXPECT_EQ(captured, c.dateSection);
    const std::string sheet = Run(host).sheet;
    EXPECT_EQ(sheet.substr(0, sheet.find("\r\n")), std::string(c.dateSection) + "# A B #");
    ExpectNoScratchFiles();
  }
}

TEST_F(CalculationRunTest, RejectedDateIsReportedAndTheRunCompletes) {
  TestHost host("32", "13", "1975");
  const std::string sheet = Run(host).sheet;
  // Both messages come before drawing, and the rejection does not end the run: the Sheet is still
  // drawn and shown.
  EXPECT_EQ(host.events, (std::vector<std::string>{"reset", "Chyba: Chybne zadany mesiac!", "Chyba: Chybne zadany den!",
                                                   "rejected", "draw", "show"}));
  // Month 13 has no sign, so the zodiac line is absent, whereas the Chinese line is still there
  // and runs straight into the cycle lines.
  EXPECT_EQ(sheet.find("\r\n["), std::string::npos);
  EXPECT_NE(sheet.find("\r\n] 4-Zajac,drevo(-) drevo(-) #\r\n."), std::string::npos);
  ExpectNoScratchFiles();

  // Outside a run the date check reports to nobody.
  BirthMonth = 0;
  CheckBirthDate();
  // The run left six events; a seventh would mean that it had kept this host registered after it
  // ended.
  EXPECT_EQ(host.events.size(), 6u);
}

TEST_F(CalculationRunTest, DateAfterTheTableHasNoChineseLine) {
  TestHost host("11", "2", "2051");
  const std::string sheet = Run(host).sheet;
  EXPECT_EQ(sheet.find(']'), std::string::npos);
  // The age line follows the zodiac line directly, so the missing Chinese line leaves no empty
  // line behind.
  EXPECT_NE(sheet.find("[ 4-Vodnar(Tiger)-Uran vzduch(+),drevo(+) #\r\n."), std::string::npos);
  ExpectNoScratchFiles();
}

// The short Sheet is made once after a longer one and once after its equal; any remainder of the
// longer text would make the two differ. The last run shows that going back to the long Sheet is
// exact too.
TEST_F(CalculationRunTest, ASecondRunStartsFromAnEmptySheet) {
  TestHost longer("29", "12", "1975");
  Run(longer);
  TestHost shorter("1", "1", "2000");
  const std::string afterLonger = Run(shorter).sheet;
  TestHost again("1", "1", "2000");
  EXPECT_EQ(Run(again).sheet, afterLonger);
  TestHost example("29", "12", "1975");
  EXPECT_EQ(Run(example).sheet, kSheet29121975);
}

}  // namespace
