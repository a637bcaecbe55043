#pragma once
// A chart file the user saves: written whole, and on the disk before it
// replaces the old one.
#include <QByteArray>
#include <string>

namespace numchart {

// Throws IoError when it cannot; the old file is then left as it was.
void SaveUserFile(const std::string& path, const QByteArray& bytes);

}  // namespace numchart
