#include "app/window/chart_row.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QShortcut>

#include "app/window/chart_view.h"
#include "app/window/placed_control.h"

namespace numchart {

ChartRow::ChartRow(QWidget& window, const ChartView& view)
    : Tlac(PlaceButton(window, "Tlac")),
      Novy(PlaceButton(window, "Novy")),
      Uloz(PlaceButton(window, "Uloz")),
      Porovnat(PlaceButton(window, "Porovnat")),
      view_(view) {
  for (QPushButton* button : {Tlac, Novy, Uloz, Porovnat}) button->hide();
  auto* copy = new QShortcut(QKeySequence::Copy, &window);
  QObject::connect(copy, &QShortcut::activated, &window, [this] { CopyReadings(); });
  shortcuts_ = {copy, ButtonShortcut(window, Tlac, QKeySequence::Print, "Vytlacit graf"),
                ButtonShortcut(window, Uloz, QKeySequence::Save, "Ulozit graf do suboru"),
                ButtonShortcut(window, Novy, QKeySequence::New, "Zadat novy datum")};
  for (QShortcut* shortcut : shortcuts_) shortcut->setEnabled(false);
}

QShortcut* ChartRow::ButtonShortcut(QWidget& window, QPushButton* button, QKeySequence::StandardKey key,
                                    const char* what) {
  auto* shortcut = new QShortcut(key, &window);
  QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
  button->setToolTip(
      QStringLiteral("%1 (%2)").arg(QLatin1String(what), shortcut->key().toString(QKeySequence::NativeText)));
  return shortcut;
}

void ChartRow::SetShown(bool shown) {
  for (QPushButton* button : {Tlac, Novy, Uloz, Porovnat}) button->setVisible(shown);
  for (QShortcut* shortcut : shortcuts_) shortcut->setEnabled(shown);
}

void ChartRow::CopyReadings() const {
  const QString text = view_.readingsText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace numchart
