/*
 * Folds the name with FoldName and hands on only the refusal, dropping the folded form.
 */
#include "clients/client_name.h"

#include "numerology/name_letters.h"

namespace numchart {

std::optional<std::string> NameRefusal(std::string_view name) {
  FoldedName folded = FoldName(name);
  if (folded.Refused()) return std::move(folded.refusal);
  return std::nullopt;
}

}  // namespace numchart
