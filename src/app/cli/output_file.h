#pragma once
// Writes an output of numchart-render: "-" is standard output; a file is
// written whole to a temporary name and only then put in place.
#include <QByteArray>
#include <QString>

namespace numchart::cli {

// Throws IoError when it cannot.
void WriteOutput(const QString& path, const QByteArray& bytes);

}  // namespace numchart::cli
