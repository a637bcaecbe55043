#pragma once
// "Upraviť": a kept client's name, date and note changed in a dialog of
// their own, checked by the clients' own rule before the store takes them.
#include <QDialog>
#include <optional>

#include "clients/client.h"

class QLineEdit;

namespace numchart {

class ClientEditor : public QDialog {
  Q_OBJECT

 public:
  explicit ClientEditor(QWidget* parent);
  // The client as changed, or nothing when the dialog was cancelled.
  std::optional<Client> Edit(const Client& client);

  QLineEdit* const name;
  QLineEdit* const day;
  QLineEdit* const month;
  QLineEdit* const year;
  QLineEdit* const note;
};

}  // namespace numchart
