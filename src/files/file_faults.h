#pragma once
// Fault injection for tests: every checked file operation counts one, and
// operation number n (from 1) of those counted after Arm(n) fails with EIO
// (or with the error given to Arm).
#include <cerrno>
#include <cstdint>
#include <string>

namespace numchart::file_faults {

void Arm(std::int64_t n, int err = EIO);
void Disarm();
std::int64_t Count();  // operations counted since the last Arm or Reset
void Reset();
// Called by every checked operation; throws IoError when this one is to fail.
void Check(const std::string& fileName);
// The same for an operation that handles its own failure: the error it is
// to fail with, or 0.
int Injected();

}  // namespace numchart::file_faults
