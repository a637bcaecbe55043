#pragma once
// Fault injection for tests: every step of an encoder that can fail (an
// allocation of the JPEG buffer, opening and writing the PNG) counts one, and
// step n (from 1) of those counted after Arm(n) fails.
#include <cstdint>

namespace numchart::encode_faults {

void Arm(std::int64_t n);
void Disarm();
std::int64_t Count();  // steps counted since the last Arm or Reset
void Reset();
// Called by every step; true when this one is to fail.
bool Fails();

}  // namespace numchart::encode_faults
