#include "app/window/chart_saver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "app/export/chart_file.h"
#include "app/export/saved_file.h"
#include "app/window/io_error_text.h"
#include "files/io_error.h"

namespace numchart {

ChartSaver::ChartSaver(const FormServices& services, QWidget* parent) : services_(services), parent_(parent) {}

SaveChoice ChartSaver::Offer(const ChartDate& date) const { return OfferFor(SuggestedSaveStem(date)); }

SaveChoice ChartSaver::OfferFor(const QString& stem) const {
  if (lastSave_.name.isEmpty()) {
    return {QDir::current().filePath(stem + QLatin1String(".jpg")), SaveFilterOf(ChartFormat::Jpeg)};
  }
  // The same chart again: the name chosen last. Another chart: its own name
  // in the folder saved into last.
  if (stem == lastSavedStem_) return lastSave_;
  const QString extension = ExtensionOf(FormatOfSaveFilter(lastSave_.filter));
  return {QFileInfo(lastSave_.name).dir().filePath(stem + extension), lastSave_.filter};
}

void ChartSaver::Save(const ChartImage& chart, const ChartDate& date) {
  Save(SuggestedSaveStem(date), [&chart](ChartFormat format) { return EncodeChart(chart, format); });
}

void ChartSaver::Save(const QString& stem, const Encoder& encode) {
  SaveChoice offered = OfferFor(stem);
  for (;;) {
    const SaveChoice choice = services_.askSaveName(parent_, offered);
    if (choice.name.isEmpty()) return;
    const SaveTarget target = SaveTargetOf(choice.name, FormatOfSaveFilter(choice.filter));
    // Devices and FIFOs are written into, never replaced: no question.
    if (QFileInfo(target.path).isFile() && !services_.askReplace(parent_, target.path)) {
      offered = choice;
      continue;
    }
    lastSave_ = choice;
    lastSavedStem_ = stem;
    Write(encode, target);
    return;
  }
}

void ChartSaver::Write(const Encoder& encode, const SaveTarget& target) {
  try {
    SaveUserFile(QFile::encodeName(target.path).toStdString(), encode(target.format));
  } catch (const IoError& error) {
    services_.showError(parent_, IoErrorText(error, FileTask::Save));
  } catch (const std::exception& error) {
    // The encoder's own text, as the reason why the picture was not saved.
    services_.showError(parent_, FileTaskFailureText(FileTask::Save, target.path, QString::fromUtf8(error.what())));
  }
}

}  // namespace numchart
