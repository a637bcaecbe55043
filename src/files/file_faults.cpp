/*
 * Keeps one FaultCounter for the whole process behind free functions; Check and Injected both
 * advance it, so an operation that called both would count twice.
 */
#include "files/file_faults.h"

#include "files/fault_counter.h"
#include "files/io_error.h"

namespace numchart::file_faults {

namespace {
FaultCounter counter;
}  // namespace

void Arm(std::int64_t n, int err) { counter.Arm(n, err); }
void Disarm() { counter.Disarm(); }
std::int64_t Count() { return counter.Count(); }
void Reset() { counter.Reset(); }
int Injected() { return counter.Next(); }
void Check(const std::string& fileName) {
  if (const int err = Injected(); err != 0) throw IoError(fileName, err);
}

}  // namespace numchart::file_faults
