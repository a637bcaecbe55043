/*
 * Hands the bytes to WriteFileWhole as a view, without copying them, and asks for flushed
 * durability.
 */
#include "app/export/saved_file.h"

#include <string_view>

#include "files/whole_file.h"

namespace numchart {

void SaveUserFile(const std::string& path, const QByteArray& bytes) {
  WriteFileWhole(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                 Durability::Flushed);
}

}  // namespace numchart
