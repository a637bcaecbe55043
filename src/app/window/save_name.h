#pragma once
// The file name a chart is saved under.
#include <QString>

namespace numchart {

// Appends the extension (".jpg", ".pdf", ...) unless the fourth character
// from the end is a dot; a name shorter than four characters always gets it.
QString SaveName(const QString& chosen, const QString& extension = QStringLiteral(".jpg"));

}  // namespace numchart
