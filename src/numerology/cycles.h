#pragma once
// Transformation age and the four nine-year cycles.

#include "sheet/working.h"

namespace numchart {

// Appends the TransformationAge line and the four Cycle lines.
void WriteCycleNumbers(Working* working = nullptr);

}  // namespace numchart
