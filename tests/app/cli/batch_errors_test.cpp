// A batch whose picture cannot be encoded ends with status 1 and the
// encoder's own text, as a file that cannot be written does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/batch.h"
#include "app/export/encode_faults.h"
#include "support/scratch_dir.h"

namespace numchart::cli {
namespace {

namespace fs = std::filesystem;
using testing_support::WriteWholeFile;

// What a call writes to standard error.
template <typename F>
std::string StandardErrorOf(F call) {
  std::fflush(stderr);
  const int saved = ::dup(2);
  std::FILE* capture = std::tmpfile();
  ::dup2(::fileno(capture), 2);
  call();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::rewind(capture);
  std::string text;
  for (int c; (c = std::fgetc(capture)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(capture);
  return text;
}

TEST(BatchErrors, AnEncoderErrorEndsTheBatchWithStatusOneAndItsText) {
  testing_support::ScratchDir dir;
  WriteWholeFile("dates.txt", "29 12 1975\n5.3.1980\n");
  struct Case {
    ChartFormat format;
    const char* text;
  };
  const Case cases[] = {
      {ChartFormat::Jpeg, "numchart-render: line 1: JPEG encoder: Insufficient memory (case 10)\n"},
      {ChartFormat::Png, "numchart-render: line 1: PNG encoder: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Options options;
    options.batchFile = "dates.txt";
    options.outDir = QStringLiteral("out") + ExtensionOf(c.format);
    options.format = c.format;
    options.quiet = true;
    int status = -1;
    encode_faults::Arm(2);
    const std::string errors = StandardErrorOf([&] { status = RunBatch(options); });
    encode_faults::Reset();
    EXPECT_EQ(status, ExitIoError);
    EXPECT_EQ(errors.rfind(c.text, 0), 0u) << errors;
    EXPECT_TRUE(fs::is_empty(options.outDir.toStdString()));
  }
}

// A line of the list appears in its message with its control bytes and
// bytes that are no UTF-8 escaped, and cut to 60 characters: an escape
// sequence in a date list never reaches the terminal.
TEST(BatchErrors, ALineIsShownEscapedAndCut) {
  testing_support::ScratchDir dir;
  const std::string longYear(5000, '7');
  WriteWholeFile("dates.txt", "\x1b]0;owned\x07\n1 1 " + longYear + "\r\n\xff\xfe\x9b\n29 12 1975\n");
  Options options;
  options.batchFile = "dates.txt";
  options.outDir = "out";
  options.quiet = true;
  int status = -1;
  const std::string errors = StandardErrorOf([&] { status = RunBatch(options); });
  EXPECT_EQ(status, ExitDataError);
  EXPECT_EQ(errors,
            "numchart-render: line 1: expected DAY MONTH YEAR or DAY.MONTH.YEAR, got '\\x1b]0;owned\\x07'\n"
            "numchart-render: line 2: YEAR holds at most 4 characters: '" + std::string(60, '7') + "...'\n"
            "numchart-render: line 3: expected DAY MONTH YEAR or DAY.MONTH.YEAR, got '\\xff\\xfe\\x9b'\n");
  EXPECT_TRUE(fs::exists("out/0004_29-12-1975.jpg"));
}

}  // namespace
}  // namespace numchart::cli
