/*
 * Settles a saved chart's path and format, and words the texts around saving: a known extension
 * decides the format, otherwise the filter does.
 */
#include "app/window/save_name.h"

#include <QFile>
#include <QFileInfo>

#include "files/shown_text.h"
#include "run/form_facts.h"

namespace numchart {

SaveTarget SaveTargetOf(const QString& chosen, ChartFormat filterFormat) {
  // Only the file's own name: a folder's dot is no extension.
  if (const auto typed = FormatOfExtension(QFileInfo(chosen).fileName())) return {chosen, *typed};
  return {chosen + ExtensionOf(filterFormat), filterFormat};
}

QString SuggestedSaveStem(const ChartDate& date) {
  return QString::fromStdString(
      SavedChartStem(date.day.toStdString(), date.month.toStdString(), date.year.toStdString(), date.name.toStdString()));
}

QString ReplaceQuestionText(const QString& path) {
  // Takes the name without its folder, encoded as for the file system, and passes it through
  // ShownText before display.
  const std::string name = QFile::encodeName(QFileInfo(path).fileName()).toStdString();
  return QStringLiteral("Súbor %1 už existuje. Chcete ho nahradiť?").arg(QString::fromStdString(ShownText(name)));
}

}  // namespace numchart
