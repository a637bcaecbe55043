#pragma once
// A client's name judged by the one rule for the letters of a name.
#include <optional>
#include <string>
#include <string_view>

namespace numchart {

// Why the name cannot be a chart's name (the rule's own message), or
// nothing when it can.
std::optional<std::string> NameRefusal(std::string_view name);

}  // namespace numchart
