// Placeholder until the calculators land.
#include "numerology/cycles.h"
namespace numchart {
void WriteCycleNumbers() {}
}  // namespace numchart
