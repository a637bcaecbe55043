#include "run/form_facts.h"

#include <utility>

#include "numerology/name_letters.h"

namespace numchart {

std::string SavedChartStem(std::string_view day, std::string_view month, std::string_view year,
                           std::string_view name) {
  std::string stem(kSavedChartStem);
  if (const std::string word = FileNameWord(FoldName(name)); !word.empty()) {
    // The name right after the program's: the first placeholder's start.
    stem.insert(stem.find('{'), word + "-");
  }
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
