#pragma once
// Writes the outputs and messages of numchart-render: "-" is standard
// output; a file is written whole to a temporary name and only then put in
// place.
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <exception>

namespace numchart::cli {

// Throws IoError when it cannot.
void WriteOutput(const QString& path, const QByteArray& bytes);

// A message as UTF-8 on a standard stream.
void Print(std::FILE* stream, const QString& text);

// A text from the input as a message shows it (ShownText).
QString Shown(const QByteArray& raw);
QString Shown(const QString& text);

// What went wrong, for a message: an IoError's file name shown safely.
QString ErrorText(const std::exception& error);

}  // namespace numchart::cli
