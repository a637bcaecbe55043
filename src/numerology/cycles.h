#pragma once
// Transformation age and the four nine-year cycles.

namespace numchart {

// Appends the "." line and the four ":" lines.
void WriteCycleNumbers();

}  // namespace numchart
