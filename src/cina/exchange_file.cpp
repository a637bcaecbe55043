#include "cina/exchange_file.h"

#include <cerrno>
#include <limits>

#include "files/io_error.h"
#include "files/scratch_file.h"
#include "cina/chinese_sign.h"

namespace numchart {

namespace {

// The file ReadFileNumber reads from, while WriteChineseSign has it open.
ScratchFile* readingFile = nullptr;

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
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  int b = readingFile->readByte();
  while (b >= '0' && b <= '9') {
    value = value * 10 + (b - '0');
    if (value > kMax) value = kMax;  // the fields hold four digits at most
    b = readingFile->readByte();
  }
  return static_cast<std::int32_t>(value);
}

void WriteChineseSign() {
  ScratchFile file;  // closed by its destructor when an operation fails
  file.openRead(ExchangeFileName);
  std::int32_t day, month, year;
  {
    ReadingScope reading(file);
    day = ReadFileNumber();
    month = ReadFileNumber();
    year = ReadFileNumber();
  }
  file.close();
  file.openAppend(ExchangeFileName);
  if (const auto line = ChineseSignLine(day, month, year)) file.write(*line);
  file.close();
}

}  // namespace numchart
