#pragma once
// The list of clients as JSON: an array of objects with the CSV's fields
// ("meno", "den", "mesiac", "rok", "poznamka"), one object to a line. The
// date fields are read as texts or as whole numbers; other keys are left
// alone.
#include <string>
#include <string_view>
#include <vector>

#include "clients/client_file.h"

namespace numchart {

ClientImport ReadClientsJson(std::string_view text);
std::string WriteClientsJson(const std::vector<Client>& clients);

}  // namespace numchart
