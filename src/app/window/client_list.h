#pragma once
// "Klienti": the clients kept on this computer in a window of their own,
// opened from the chart row and from the date entry row. It saves the
// person on show, finds a client by name (case and diacritics aside) or by
// date, sorts by name in Slovak order or by the last opened, opens a
// client's chart and removes one, with "Vrátiť" for a few seconds after.
// A store that cannot be read or written is said in the error box, naming
// its file.
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "app/store/client_store.h"
#include "app/window/chart_date.h"
#include "app/window/form_services.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace numchart {

class ClientList : public QDialog {
  Q_OBJECT

 public:
  // onShow: the person whose chart is on show, if any; open: fill the date
  // row with a client and run it.
  ClientList(const FormServices& services, QWidget& window, std::function<std::optional<ChartDate>()> onShow,
             std::function<void(const Client&)> open);

  // The buttons that open the list, one in each row of the window.
  QPushButton* const chartButton;
  QPushButton* const dateButton;
  // The row of the window on show: its button shows, the other hides.
  void SetRow(bool chart);

  QLineEdit* const note;
  QPushButton* const save;
  QLineEdit* const search;
  QComboBox* const order;
  QLabel* const count;
  QListWidget* const list;
  QPushButton* const openButton;
  QPushButton* const edit;
  QPushButton* const remove;
  QPushButton* const undo;
  QPushButton* const exportButton;
  QPushButton* const importButton;

  // Read the store afresh and show the list, the search field ready.
  void OpenList();
  void SaveShown();
  void OpenCurrent();
  void EditCurrent();
  void RemoveCurrent();
  void UndoRemove();
  // The list to a CSV or JSON file, and a file's clients into the list,
  // through the clients' own rules; what was refused is said, by line.
  void ExportList();
  void ImportFile();

  static constexpr int kUndoMilliseconds = 8000;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a call on the store; a store error is said in its box. False then.
  bool WithStore(const std::function<void(ClientStore&)>& call);
  void Reload();
  void Fill();
  const StoredClient* Current() const;
  void Select(std::int64_t id);

  const FormServices& services_;
  std::function<std::optional<ChartDate>()> onShow_;
  std::function<void(const Client&)> open_;
  std::vector<StoredClient> kept_;
  std::optional<StoredClient> removed_;
  QTimer* const undoTimer_;
};

}  // namespace numchart
