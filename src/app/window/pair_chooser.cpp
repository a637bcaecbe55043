/*
 * Builds a dialog whose four text fields are the single source of the answer: typing changes them
 * directly, and picking a kept client only copies that client into them. The constructor sorts the
 * clients, fills the list and wires the buttons; Ask then prefills the fields if it is given a
 * person, runs the dialog and reads the fields back.
 */
#include "app/window/pair_chooser.h"

#include <QCollator>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "app/window/placed_control.h"
#include "run/calculation_run.h"

namespace numchart {

namespace {

// Takes digits only, though an empty field is valid too. The width is that of length + 2 zeros, so
// a length of 4 gives a field six zeros wide. The field is made without a parent and gets one when
// the dialog's layout is put together.
QLineEdit* PairDateField(int length, const QString& accessibleName) {
  auto* field = new QLineEdit;
  field->setMaxLength(length);
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (length + 2));
  field->setAccessibleName(accessibleName);
  return field;
}

}  // namespace

PairChooser::PairChooser(QWidget* parent, std::vector<StoredClient> kept)
    : QDialog(parent),
      name(new QLineEdit(this)),
      day(PairDateField(kDayFieldLength, QStringLiteral("Deň"))),
      month(PairDateField(kMonthFieldLength, QStringLiteral("Mesiac"))),
      year(PairDateField(kYearFieldLength, QStringLiteral("Rok"))),
      clients(new QListWidget(this)),
      kept_(std::move(kept)) {
  setObjectName(QStringLiteral("PairChooser"));
  setWindowTitle(QStringLiteral("Porovnať s druhou osobou"));
  name->setObjectName(QStringLiteral("pairName"));
  day->setObjectName(QStringLiteral("pairDay"));
  month->setObjectName(QStringLiteral("pairMonth"));
  year->setObjectName(QStringLiteral("pairYear"));
  clients->setObjectName(QStringLiteral("pairClients"));
  name->setAccessibleName(QStringLiteral("Meno"));
  clients->setAccessibleName(QStringLiteral("Uložení klienti"));

  auto* date = new QHBoxLayout;
  for (QLineEdit* field : {day, month, year}) date->addWidget(field);
  date->addStretch();
  auto* form = new QFormLayout;
  form->addRow(CaptionText("NameLabel"), name);
  form->addRow(QStringLiteral("Dátum narodenia:"), date);
  // The clients in Slovak order; picking one fills the fields.
  QCollator order(QLocale(QLocale::Slovak, QLocale::Slovakia));
  // kept_ itself is sorted, and before the list is filled, so that row i of the list is kept_[i].
  // The lookup by row further down relies on it.
  std::sort(kept_.begin(), kept_.end(), [&order](const StoredClient& a, const StoredClient& b) {
    return order.compare(QString::fromStdString(a.client.name), QString::fromStdString(b.client.name)) < 0;
  });
  for (const StoredClient& k : kept_) {
    const Client& c = k.client;
    clients->addItem(QStringLiteral("%1, %2.%3.%4").arg(QString::fromStdString(c.name), QString::fromStdString(c.day),
                                                        QString::fromStdString(c.month), QString::fromStdString(c.year)));
  }
  // The list is the dialog's own even when no client is kept to show in it.
  if (kept_.empty()) {
    // The list is a child of the dialog from the start, so without a place in the form it would
    // show up in the dialog's corner if it were not hidden.
    clients->hide();
  } else {
    form->addRow(QStringLiteral("alebo klient:"), clients);
  }
  connect(clients, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when no entry is current, and the fields then keep what they hold.
    if (row < 0 || row >= static_cast<int>(kept_.size())) return;
    const Client& c = kept_[static_cast<std::size_t>(row)].client;
    name->setText(QString::fromStdString(c.name));
    day->setText(QString::fromStdString(c.day));
    month->setText(QString::fromStdString(c.month));
    year->setText(QString::fromStdString(c.year));
  });
  // Accepts the dialog on what the fields hold, which were filled when the entry's row became
  // current. Activating a row that is already current does not fill them again, so edits made
  // since then stay.
  connect(clients, &QListWidget::itemActivated, this, &QDialog::accept);

  auto* buttons = new QDialogButtonBox;
  QPushButton* start = buttons->addButton(QStringLiteral("Porovnať"), QDialogButtonBox::AcceptRole);
  start->setObjectName(QStringLiteral("pairStart"));
  start->setDefault(true);
  buttons->addButton(QStringLiteral("Zrušiť"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter in a field moves on, as in the window's date row; in the year it compares.
  for (QLineEdit* field : {name, day, month}) {
    connect(field, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  // Installing this layout makes the dialog the parent of the date fields and the button box,
  // which were created without one.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

// Without a typed person the fields stay as they are. The texts come back as they stand, with no
// check of the date: 31, 2 and 1975 are returned like any other, and judging them is left to the
// caller.
std::optional<PersonFields> PairChooser::Ask(const std::optional<PersonFields>& typed) {
  if (typed) {
    name->setText(QString::fromStdString(typed->name));
    day->setText(QString::fromStdString(typed->day));
    month->setText(QString::fromStdString(typed->month));
    year->setText(QString::fromStdString(typed->year));
  }
  name->setFocus();
  // The name is selected, so that typing replaces a prefilled one at once.
  name->selectAll();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return PersonFields{name->text().toStdString(), day->text().toStdString(), month->text().toStdString(),
                      year->text().toStdString()};
}

}  // namespace numchart
