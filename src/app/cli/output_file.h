#pragma once
// Writes the outputs and messages of numchart-render: "-" is standard
// output; a file is written whole to a temporary name and only then put in
// place.
#include <QByteArray>
#include <QString>
#include <cstdio>

namespace numchart::cli {

// Throws IoError when it cannot.
void WriteOutput(const QString& path, const QByteArray& bytes);

// A message or the help text as UTF-8 on a standard stream; errors ignored.
void Print(std::FILE* stream, const QString& text);

}  // namespace numchart::cli
