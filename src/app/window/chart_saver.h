#pragma once
// Saving the chart on show, as "Uloz" does: the save dialog opened on the
// chart's own name (or the name chosen last), numchart's own question before
// an existing file is replaced, and the file written in the format its name
// names. Everything it asks of the desktop goes through FormServices.
#include <QByteArray>
#include <QString>
#include <functional>

#include "app/window/chart_date.h"
#include "app/window/form_services.h"
#include "app/window/save_name.h"
#include "chart/qt/chart_image.h"

class QWidget;

namespace numchart {

class ChartSaver {
 public:
  // parent: the window the dialog and the boxes stand over (none in tests).
  ChartSaver(const FormServices& services, QWidget* parent);

  // Asks for a name until the user cancels or chooses one that is free or
  // may be replaced, then saves the chart there; a failure is shown in its box.
  void Save(const ChartImage& chart, const ChartDate& date);
  // The same for any drawing (a pair of charts), by its suggested name
  // without extension and its bytes in each format.
  using Encoder = std::function<QByteArray(ChartFormat)>;
  void Save(const QString& stem, const Encoder& encode);

  // What the save dialog opens on for a chart of that date.
  SaveChoice Offer(const ChartDate& date) const;

 private:
  SaveChoice OfferFor(const QString& stem) const;
  void Write(const Encoder& encode, const SaveTarget& target);

  const FormServices& services_;
  QWidget* parent_;
  SaveChoice lastSave_;    // the name and filter chosen last
  QString lastSavedStem_;  // the suggested name of the chart saved last
};

}  // namespace numchart
