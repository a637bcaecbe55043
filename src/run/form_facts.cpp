#include "run/form_facts.h"

#include <utility>

namespace numchart {

std::string SavedChartStem(std::string_view day, std::string_view month, std::string_view year) {
  std::string stem(kSavedChartStem);
  const std::pair<std::string_view, std::string_view> fields[] = {{"{day}", day}, {"{month}", month}, {"{year}", year}};
  // In their order, each after the last: a field's text is never read as a placeholder.
  std::size_t from = 0;
  for (const auto& [placeholder, text] : fields) {
    const std::size_t at = stem.find(placeholder, from);
    if (at == std::string::npos) continue;
    stem.replace(at, placeholder.size(), text);
    from = at + text.size();
  }
  return stem;
}

}  // namespace numchart
