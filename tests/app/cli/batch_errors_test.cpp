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
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {"jpg", "numchart-render: line 1: JPEG encoder: Insufficient memory (case 10)\n"},
      {"png", "numchart-render: line 1: PNG encoder: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Options options;
    options.batchFile = "dates.txt";
    options.outDir = QStringLiteral("out-%1").arg(c.format);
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

}  // namespace
}  // namespace numchart::cli
