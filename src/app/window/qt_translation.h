#pragma once
// Qt's own texts in the window (the fields' context menu, the save dialog, the
// buttons of the boxes) in Slovak like the program's, whatever the locale.
#include <QString>

class QCoreApplication;
class QTranslator;

namespace numchart {

// Where Qt's translations are installed.
QString QtTranslationsFolder();

// Installs Qt's Slovak translation from folder, owned by app. Returns it, or
// nullptr when it is not there: Qt's texts then stay English.
QTranslator* InstallQtTranslation(QCoreApplication& app, const QString& folder = QtTranslationsFolder());

}  // namespace numchart
