#include "files/file_faults.h"

#include <cerrno>
#include <cstring>

#include "files/io_error.h"

namespace numchart::file_faults {

namespace {
std::int64_t armedAt = 0;
std::int64_t counted = 0;
int armedError = EIO;
}  // namespace

void Arm(std::int64_t n, int err) {
  armedAt = n;
  armedError = err;
  counted = 0;
}
void Disarm() { armedAt = 0; }
std::int64_t Count() { return counted; }
void Reset() {
  counted = 0;
  armedAt = 0;
}
int Injected() {
  ++counted;
  return armedAt > 0 && counted == armedAt ? armedError : 0;
}
void Check(const std::string& fileName) {
  if (const int err = Injected(); err != 0) throw IoError(fileName, std::strerror(err));
}

}  // namespace numchart::file_faults
