#include "app/window/chart_row.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QShortcut>
#include <utility>

#include "app/window/chart_view.h"
#include "app/window/placed_control.h"

namespace numchart {

namespace {

// Less than a hand takes between letting a key go and pressing it again;
// more than a keyboard's repeat takes.
constexpr quint64 kRepeatGap = 100;  // milliseconds of the events' timestamps

}  // namespace

ChartRow::ChartRow(QWidget& window, const ChartView& view, Clock clock)
    : Tlac(PlaceButton(window, "Tlac")),
      Novy(PlaceButton(window, "Novy")),
      Uloz(PlaceButton(window, "Uloz")),
      Porovnat(PlaceButton(window, "Porovnat")),
      view_(view),
      clock_(std::move(clock)) {
  for (QPushButton* button : {Tlac, Novy, Uloz, Porovnat}) {
    button->hide();
    button->installEventFilter(this);
  }
  auto* copy = new QShortcut(QKeySequence::Copy, &window);
  QObject::connect(copy, &QShortcut::activated, &window, [this] { CopyReadings(); });
  shortcuts_ = {copy, ButtonShortcut(window, Tlac, QKeySequence::Print, "Vytlačiť graf"),
                ButtonShortcut(window, Uloz, QKeySequence::Save, "Uložiť graf do súboru"),
                ButtonShortcut(window, Novy, QKeySequence::New, "Zadať nový dátum")};
  for (QShortcut* shortcut : shortcuts_) shortcut->setEnabled(false);
}

QShortcut* ChartRow::ButtonShortcut(QWidget& window, QPushButton* button, QKeySequence::StandardKey key,
                                    const char* what) {
  auto* shortcut = new QShortcut(key, &window);
  QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
  button->setToolTip(
      QStringLiteral("%1 (%2)").arg(QString::fromUtf8(what), shortcut->key().toString(QKeySequence::NativeText)));
  return shortcut;
}

void ChartRow::SetShown(bool shown) {
  if (shown) {
    shownAt_ = clock_();
    keyFromBefore_ = true;  // a key down now went down before the row stood
  }
  for (QPushButton* button : {Tlac, Novy, Uloz, Porovnat}) button->setVisible(shown);
  for (QShortcut* shortcut : shortcuts_) shortcut->setEnabled(shown);
}

bool ChartRow::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int code = key.key();
  if (code != Qt::Key_Return && code != Qt::Key_Enter && code != Qt::Key_Space && code != Qt::Key_Select) return false;
  // A press as quick as a double click's second is the hand that drew the
  // chart, and so are the repeats of a key held since then: those the
  // platform marks, and those it gives as a release and a press at once.
  if (event->type() == QEvent::KeyPress && !key.isAutoRepeat() &&
      !(code == heldKey_ && key.timestamp() - heldReleasedAt_ < kRepeatGap)) {
    keyFromBefore_ = clock_() - shownAt_ < std::chrono::milliseconds(QApplication::doubleClickInterval());
  }
  if (event->type() == QEvent::KeyRelease && keyFromBefore_) {
    heldKey_ = code;
    heldReleasedAt_ = key.timestamp();
  }
  return keyFromBefore_;
}

void ChartRow::CopyReadings() const {
  const QString text = view_.readingsText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace numchart
