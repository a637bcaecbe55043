#include "files/file_faults.h"

#include <cerrno>

#include "files/io_error.h"

namespace numchart::file_faults {

namespace {
std::int64_t armedAt = 0;
std::int64_t counted = 0;
}  // namespace

void Arm(std::int64_t n) {
  armedAt = n;
  counted = 0;
}
void Disarm() { armedAt = 0; }
std::int64_t Count() { return counted; }
void Reset() {
  counted = 0;
  armedAt = 0;
}
void Check(const std::string& fileName) {
  ++counted;
  if (armedAt > 0 && counted == armedAt) throw IoError(fileName, EIO);
}

}  // namespace numchart::file_faults
