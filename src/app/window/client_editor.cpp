/*
 * Shows one client's texts in a modal form and hands back what was typed. The constructor builds
 * the fields and ties the two buttons to accept and reject; Edit fills the fields, blocks in
 * exec() and reads them out again. Nothing is checked here, so the caller has to check the result,
 * and it may call Edit again with the refused texts.
 */
#include "app/window/client_editor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window/placed_control.h"
#include "run/calculation_run.h"

namespace numchart {

namespace {

// The length limit holds for typed, pasted and set text alike.
QLineEdit* EditorField(QWidget* parent, const char* objectName, const QString& accessibleName, int length) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(objectName));
  field->setAccessibleName(accessibleName);
  field->setMaxLength(length);
  return field;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ClientEditor::ClientEditor(QWidget* parent)
    : QDialog(parent),
      name(EditorField(this, "editName", QStringLiteral("Meno"), 200)),
      day(EditorField(this, "editDay", QStringLiteral("Deň"), kDayFieldLength)),
      month(EditorField(this, "editMonth", QStringLiteral("Mesiac"), kMonthFieldLength)),
      year(EditorField(this, "editYear", QStringLiteral("Rok"), kYearFieldLength)),
      note(EditorField(this, "editNote", QStringLiteral("Poznámka"), static_cast<int>(kNoteLength))) {
  setObjectName(QStringLiteral("ClientEditor"));
  setWindowTitle(QStringLiteral("Upraviť klienta"));
  auto* date = new QHBoxLayout;
  for (QLineEdit* field : {day, month, year}) date->addWidget(field);
  auto* form = new QFormLayout;
  form->addRow(CaptionText("NameLabel"), name);
  form->addRow(QStringLiteral("Dátum narodenia:"), date);
  form->addRow(QStringLiteral("Poznámka:"), note);
  auto* buttons = new QDialogButtonBox;
  QPushButton* keep = buttons->addButton(QStringLiteral("Uložiť zmeny"), QDialogButtonBox::AcceptRole);
  keep->setObjectName(QStringLiteral("editSave"));
  // Enter in a field presses this button, so it accepts the dialog.
  keep->setDefault(true);
  buttons->addButton(QStringLiteral("Zrušiť"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

// Every field is set anew, so one editor can serve several rounds without texts left over from the
// last.
std::optional<Client> ClientEditor::Edit(const Client& client) {
  name->setText(Q(client.name));
  day->setText(Q(client.day));
  month->setText(Q(client.month));
  year->setText(Q(client.year));
  note->setText(Q(client.note));
  name->setFocus();
  name->selectAll();
  if (exec() != QDialog::Accepted) return std::nullopt;
  // The values must stand in the order in which Client takes them: four are plain texts of the
  // same type, and a swap would still compile.
  return Client{name->text().toStdString(), day->text().toStdString(), month->text().toStdString(),
                year->text().toStdString(), note->text().toStdString()};
}

}  // namespace numchart
