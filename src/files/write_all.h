#pragma once
// Writes every byte to a descriptor, going on after short writes and signals.
#include <string_view>

namespace numchart {

// 0 when all bytes are written, else the errno of the failed write.
int WriteAll(int fd, std::string_view bytes);

}  // namespace numchart
