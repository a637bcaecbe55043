#pragma once
// The list of clients as CSV: UTF-8, RFC 4180 quoting, CR LF line ends, the
// header "meno,den,mesiac,rok,poznamka". A cell that a spreadsheet would
// run as a formula is written with a leading apostrophe and read back
// without it.
#include <string>
#include <string_view>
#include <vector>

#include "clients/client_file.h"

namespace numchart {

inline constexpr std::string_view kClientCsvHeader = "meno,den,mesiac,rok,poznamka";
// The most bytes of one record: a name and the longest note fit well.
inline constexpr std::size_t kCsvRowBytes = 8192;

ClientImport ReadClientsCsv(std::string_view text);
std::string WriteClientsCsv(const std::vector<Client>& clients);

}  // namespace numchart
