/*
 * Forwards every call to one file-local FaultCounter, so the steps of the JPEG and PNG encoders
 * are counted in one common sequence.
 */
#include "app/export/encode_faults.h"

#include "files/fault_counter.h"

namespace numchart::encode_faults {

namespace {
FaultCounter counter;
}  // namespace

void Arm(std::int64_t n) { counter.Arm(n, 1); }
void Disarm() { counter.Disarm(); }
std::int64_t Count() { return counter.Count(); }
void Reset() { counter.Reset(); }
bool Fails() { return counter.Next() != 0; }

}  // namespace numchart::encode_faults
