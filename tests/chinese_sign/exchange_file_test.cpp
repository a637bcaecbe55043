/*
 * Runs WriteChineseSign on files in a scratch folder and compares the whole content afterwards,
 * byte for byte, with the old content plus the expected line. The fixture gives each test its own
 * ScratchDir. Failures are staged through file_faults, whose state outlives a test, so TearDown
 * resets it even when an assertion has ended the test early.
 */
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "chinese_sign/exchange_file.h"
#include "files/file_faults.h"
#include "files/io_error.h"
#include "support/scratch_dir.h"

using namespace numchart;
using namespace numchart::testing_support;

namespace {

class ExchangeFileTest : public ::testing::Test {
 protected:
  void TearDown() override { file_faults::Reset(); }
  ScratchDir dir;
};

struct ExchangeCase {
  const char* file;
  const char* appended;  // "" when no line is written
};

TEST_F(ExchangeFileTest, AppendsTheLineForTheDateAtTheStart) {
  // Only the date at the start counts: the lines after it must be kept and must not change the
  // sign. 29.12.1975 comes before the new year of 31 January 1976, so it still gets the sign of
  // 1975.
  const std::string sheet = "29.12.1975# A B #\r\n!9(36)#\r\n[ 8-Kozorozec(Byvol)-Saturn zem(-),voda(-) #";
  // 11.2.2051 is one day past the end of the new-year table, so nothing is appended and no error
  // is raised.
  const ExchangeCase cases[] = {
      {"5.3.1980# A B #", "\r\n] 9-Opica,kov(+) kov(+) #"},
      {sheet.c_str(), "\r\n] 4-Zajac,drevo(-) drevo(-) #"},
      {".1.1980#", "\r\n] 8-Ovca,zem(-) ohen(-) #"},        // day 0: before the 1980 new year
      {"5.3.#", "\r\n] 9-Opica,kov(+) kov(+) #"},           // year 0
      {"10.1.#", "\r\n] 8-Ovca,zem(-) ohen(-) #"},          // year 0, Chinese year -1
      {"15.7.1850", "\r\n] 2-Pes,kov(+) kov(+) #"},         // the end of the file ends the year
      {"", "\r\n] 8-Ovca,zem(-) ohen(-) #"},                // all three read as 0
      {"99999999999.2.1980#", "\r\n] 9-Opica,kov(+) kov(+) #"},  // a huge day saturates, never wraps
      {"11.2.2051# A B #", ""},
      {"1.1.9999#", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteWholeFile(ExchangeFileName, c.file);
    WriteChineseSign();
    EXPECT_EQ(ReadWholeFile(ExchangeFileName), std::string(c.file) + c.appended);
  }
}

TEST_F(ExchangeFileTest, MissingFileRaisesTheErrorAndCreatesNothing) {
  try {
    WriteChineseSign();
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.fileName(), ExchangeFileName);
    EXPECT_EQ(e.osText(), std::strerror(ENOENT));
    EXPECT_EQ(e.errorNumber(), ENOENT);
  }
  EXPECT_FALSE(FileExists(ExchangeFileName));
}

TEST_F(ExchangeFileTest, ReadFileNumberNeedsTheOpenFile) {
  EXPECT_THROW(ReadFileNumber(), IoError);
}

TEST_F(ExchangeFileTest, AFailedOperationLeavesTheFileWholeOrWithTheWholeLine) {
  const std::string sheet = "29.12.1975# A B #";
  const std::string done = sheet + "\r\n] 4-Zajac,drevo(-) drevo(-) #";
  WriteWholeFile(ExchangeFileName, sheet);
  file_faults::Reset();
  WriteChineseSign();
  // Reset came after the sheet was written, so this counts the operations of one successful
  // WriteChineseSign. The loop below then fails them one by one.
  const std::int64_t operations = file_faults::Count();
  // With a count of zero the loop would pass without testing anything.
  ASSERT_GT(operations, 5);
  for (std::int64_t n = 1; n <= operations; ++n) {
    SCOPED_TRACE(n);
    WriteWholeFile(ExchangeFileName, sheet);
    file_faults::Arm(n);
    EXPECT_THROW(WriteChineseSign(), IoError);
    file_faults::Disarm();
    // Even a failure of the last operation must leave the old sheet, without the new line.
    EXPECT_EQ(ReadWholeFile(ExchangeFileName), sheet);
  }
  WriteChineseSign();
  EXPECT_EQ(ReadWholeFile(ExchangeFileName), done);
}

}  // namespace
