#pragma once
// "Porovnať": asks for the second person, typed (a name and the three date
// fields, as long as the window's own) or picked from the clients kept on
// this computer.
#include <QDialog>
#include <optional>
#include <vector>

#include "app/export/person_chart.h"
#include "app/store/client_store.h"

class QLineEdit;
class QListWidget;

namespace numchart {

class PairChooser : public QDialog {
  Q_OBJECT

 public:
  PairChooser(QWidget* parent, std::vector<StoredClient> clients);

  // The person chosen, or nothing when the dialog was cancelled; `typed`
  // fills the fields first (a person refused before, to be mended).
  std::optional<PersonFields> Ask(const std::optional<PersonFields>& typed);

  QLineEdit* const name;
  QLineEdit* const day;
  QLineEdit* const month;
  QLineEdit* const year;
  QListWidget* const clients;

 private:
  std::vector<StoredClient> kept_;
};

}  // namespace numchart
