#pragma once
// numchart-render --compare: two people's charts, each drawn as alone, with
// what they share; as the pair's page, SVG or picture, its readings as
// JSON, or as text on standard output.
#include "app/cli/options.h"

namespace numchart::cli {

// The exit status: as for one chart, for either person.
int RunCompare(const Options& o);

}  // namespace numchart::cli
