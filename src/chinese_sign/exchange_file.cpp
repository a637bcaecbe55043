/*
 * Reads a date from the front of the exchange file, closes it, then reopens it for appending and
 * writes the sign line worked out from that date. The number reader takes no file argument: it
 * finds the open file through a pointer that is set only while the three reads run.
 */
#include "chinese_sign/exchange_file.h"

#include <cerrno>

#include "chinese_sign/chinese_sign.h"
#include "files/io_error.h"
#include "files/scratch_file.h"
#include "sheet/saturating_decimal.h"
#include "sheet/working.h"

namespace numchart {

namespace {

// The file ReadFileNumber reads from, while WriteChineseSign has it open.
ScratchFile* readingFile = nullptr;

// Clears the pointer also when a read throws, so it is not left aimed at a destroyed file.
class ReadingScope {
 public:
  explicit ReadingScope(ScratchFile& file) { readingFile = &file; }
  ~ReadingScope() { readingFile = nullptr; }
  ReadingScope(const ReadingScope&) = delete;
  ReadingScope& operator=(const ReadingScope&) = delete;
};

}  // namespace

std::int32_t ReadFileNumber() {
  if (readingFile == nullptr) throw IoError(ExchangeFileName, EBADF);
  return ReadSaturatingDecimal([] { return readingFile->ReadByte(); });
}

void WriteChineseSign(Working* working) {
  ScratchFile file;  // closed by its destructor when an operation fails
  file.OpenRead(ExchangeFileName);
  std::int32_t day, month, year;
  {
    ReadingScope reading(file);
    // Each read continues where the last one stopped, so the order of these statements is the
    // order of the fields in the file.
    day = ReadFileNumber();
    month = ReadFileNumber();
    year = ReadFileNumber();
  }
  file.Close();
  file.OpenAppend(ExchangeFileName);
  if (const auto line = ChineseSignLine(day, month, year, StepsOf(working, Reading::ChineseSign),
                                          StepsOf(working, Reading::ChineseElement))) file.Write(*line);
  file.Close();
}

}  // namespace numchart
