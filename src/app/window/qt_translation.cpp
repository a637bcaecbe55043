#include "app/window/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace numchart {

namespace {

// Qt 6 asks for the texts of the standard buttons ("Cancel") under
// QPlatformTheme; the Slovak file still keeps them under QDialogButtonBox.
class SlovakQtTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    QString text = QTranslator::translate(context, source, disambiguation, n);
    if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0) {
      text = QTranslator::translate("QDialogButtonBox", source, disambiguation, n);
    }
    return text;
  }
};

}  // namespace

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QTranslator* InstallQtTranslation(QCoreApplication& app, const QString& folder) {
  auto* translator = new SlovakQtTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_sk"), folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace numchart
