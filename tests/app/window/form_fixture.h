#pragma once
// A fresh main window per test, in a scratch working directory, with the
// message boxes and the save dialog replaced by recorders.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "app/window/form1.h"

namespace numchart::test {

struct Recorded {
  QStringList errors;
  QList<QPair<QString, QString>> messages;  // text, caption
  QList<bool> windowVisibleAtMessage;
  QStringList offeredSaveNames;
  QStringList saveAnswers;  // popped by each save dialog; "" cancels
  QStringList saveFilters;  // popped with them when given; else the JPEG filter
};

class FormFixture {
 public:
  using Adjust = std::function<void(FormServices&)>;
  explicit FormFixture(const Adjust& adjust = {}) : previousDir_(QDir::currentPath()) {
    QDir::setCurrent(workDir_.path());
    FormServices services = DefaultFormServices();
    Recorded& r = recorded;
    services.showError = [&r](QWidget*, const QString& text) { r.errors << text; };
    services.showMessage = [this](QWidget*, const QString& text, const QString& caption) {
      recorded.messages << qMakePair(text, caption);
      recorded.windowVisibleAtMessage << form->isVisible();
    };
    services.askSaveName = [&r](QWidget*, const QString& lastName) {
      r.offeredSaveNames << lastName;
      const QString filter = r.saveFilters.isEmpty() ? QString::fromLatin1(SaveFilter) : r.saveFilters.takeFirst();
      return SaveChoice{r.saveAnswers.isEmpty() ? QString() : r.saveAnswers.takeFirst(), filter};
    };
    if (adjust) adjust(services);
    form = std::make_unique<TForm1>(std::move(services));
    form->show();
    QApplication::setActiveWindow(form.get());
    activeOk = QTest::qWaitForWindowActive(form.get());
  }
  ~FormFixture() {
    form.reset();
    QDir::setCurrent(previousDir_);
  }

  QString path(const QString& name) const { return workDir_.filePath(name); }

  void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
  }

  void runWithEnter(const QString& day, const QString& month, const QString& year) {
    typeInto(form->Input1, day);
    typeInto(form->Input2, month);
    typeInto(form->Input3, year);
    QTest::keyClick(form->Input3, Qt::Key_Return);
  }

  Recorded recorded;
  std::unique_ptr<TForm1> form;
  bool activeOk = false;

 private:
  QTemporaryDir workDir_;
  QString previousDir_;
};

}  // namespace numchart::test
