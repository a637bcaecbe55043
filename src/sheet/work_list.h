#pragma once
// Character codes handed from the date capture and the name placeholder to
// the run.
#include <cstdint>

namespace numchart {

inline constexpr std::int32_t WorkListSize = 100;

extern std::int32_t WorkList[WorkListSize];
extern std::int32_t WorkCount;

// Appends one code; codes beyond the list's capacity are dropped.
void WorkListPush(std::int32_t code);

}  // namespace numchart
