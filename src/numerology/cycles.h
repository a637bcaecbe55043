#pragma once
// Transformation age and the four nine-year cycles.

namespace numchart {

// Appends the TransformationAge line and the four Cycle lines.
void WriteCycleNumbers();

}  // namespace numchart
