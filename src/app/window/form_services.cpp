#include "app/window/form_services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "app/window/default_printer.h"

namespace numchart {

namespace {

void ShowStandardError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

void ShowMessage(QWidget* parent, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

SaveChoice AskSaveName(QWidget* parent, const QString& lastName) {
  // Qt's own dialog behaves the same on every desktop and can be driven by
  // tests; an existing file is replaced without a question.
  QFileDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("SavePictureDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(SaveFilters());
  dialog.selectNameFilter(QString::fromLatin1(JpegSaveFilter));
  if (lastName.isEmpty()) {
    dialog.setDirectory(QDir::currentPath());
  } else {
    dialog.selectFile(lastName);
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  return {dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
}

}  // namespace

FormServices DefaultFormServices() {
  FormServices services;
  services.showError = ShowStandardError;
  services.showMessage = ShowMessage;
  services.askSaveName = AskSaveName;
  services.printer = std::make_shared<DefaultPrinterTarget>();
  return services;
}

}  // namespace numchart
