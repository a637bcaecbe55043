#pragma once
// The Chinese-sign step of a run, through the exchange file "os.123".
#include <cstdint>

#include "sheet/working.h"

namespace numchart {

inline constexpr const char* ExchangeFileName = "os.123";

// Reads the date from the start of "os.123" and appends the ChineseSign line to it.
// Throws IoError on any failed file operation.
void WriteChineseSign(Working* working = nullptr);

// Reads one number from the file WriteChineseSign has open for reading.
std::int32_t ReadFileNumber();

}  // namespace numchart
