// Placeholder until the Chinese sign lands.
#include "cina/exchange_file.h"
namespace numchart {
void WriteChineseSign() {}
std::int32_t ReadFileNumber() { return 0; }
}  // namespace numchart
