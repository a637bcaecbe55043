/*
 * Supplies the desktop side of FormServices with modal Qt dialogs, which DefaultFormServices
 * gathers into one struct. A dialog holds up its caller until it is closed and stands over the
 * parent it is given. Cancelling comes back as an empty name or, for the replace question, as
 * false, so callers need no separate result for it.
 */
#include "app/window/form_services.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window/default_printer.h"
#include "app/window/save_name.h"

namespace numchart {

namespace {

void ShowStandardError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

void ShowMessage(QWidget* parent, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

SaveChoice AskSaveName(QWidget* parent, const SaveChoice& offered) {
  // Qt's own dialog behaves the same on every desktop and can be driven by
  // tests. It does not ask before replacing a file: the window asks once it
  // knows the whole name.
  QFileDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("SavePictureDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(SaveFilters());
  // A filter can be selected only once it is in the dialog's list, so this follows setNameFilters.
  // When none is offered, the JPEG one is taken.
  dialog.selectNameFilter(offered.filter.isEmpty() ? SaveFilterOf(ChartFormat::Jpeg) : offered.filter);
  dialog.selectFile(offered.name);
  if (dialog.exec() != QDialog::Accepted) return {};
  // Should the dialog report no file, value(0) gives an empty name instead of failing, which reads
  // the same as a cancel.
  return {dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
}

bool AskReplace(QWidget* parent, const QString& path) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), ReplaceQuestionText(path),
                  QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("ReplaceQuestion"));
  // Qt's own Yes and No would be translated with diacritics.
  QPushButton* yes = box.addButton(QStringLiteral("Áno"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
  // A file is lost only by a deliberate choice.
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  // Escape and closing the box count as Nie, so true needs Áno itself to be pressed.
  return box.clickedButton() == yes;
}

QString ChoosePrinter(QWidget* parent, const QStringList& printers, const QString& last) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  dialog.setWindowTitle(QStringLiteral(u"Tlač"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QStringLiteral(u"Žiadna tlačiareň nie je predvolená. Vyberte tlačiareň:"), &dialog);
  auto* list = new QComboBox(&dialog);
  list->setObjectName(QStringLiteral("printers"));
  list->addItems(printers);
  // A printer removed since the last choice is no longer in the list, and the box then stays on
  // its first entry. With A, B and C installed, a last choice of B preselects B, while a last
  // choice of D leaves A.
  if (printers.contains(last)) list->setCurrentText(last);
  label->setBuddy(list);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral(u"Tlač"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral(u"Zrušiť"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(label);
  layout->addWidget(list);
  layout->addWidget(buttons);
  list->setFocus();
  if (dialog.exec() != QDialog::Accepted) return {};
  return list->currentText();
}

// The dialog for a list of clients, in the working folder, CSV or JSON.
QString AskClientFile(QWidget* parent, bool save) {
  const QString filter = QStringLiteral("Zoznam klientov (*.csv *.json)");
  const QString caption = save ? QStringLiteral("Exportovať klientov") : QStringLiteral("Importovať klientov");
  const QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
  // Exporting starts from klienti.csv in the working folder, importing from the folder alone.
  // Unlike in AskSaveName, Qt's own question before replacing a file is left on here, so an
  // existing file's name comes back only after the user has agreed.
  return save ? QFileDialog::getSaveFileName(parent, caption, QDir::current().filePath(QStringLiteral("klienti.csv")), filter,
                                             nullptr, options)
              : QFileDialog::getOpenFileName(parent, caption, QDir::currentPath(), filter, nullptr, options);
}

}  // namespace

// Leaves clock at the steady clock the struct starts with, and now empty for main to fill in
// afterwards. The printer sits behind a shared pointer, so copies of the services print through
// one target and share its state.
FormServices DefaultFormServices() {
  FormServices services;
  services.showError = ShowStandardError;
  services.showMessage = ShowMessage;
  services.askSaveName = AskSaveName;
  services.askClientFile = AskClientFile;
  services.askReplace = AskReplace;
  services.choosePrinter = ChoosePrinter;
  services.printer = std::make_shared<DefaultPrinterTarget>();
  return services;
}

}  // namespace numchart
