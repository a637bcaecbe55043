#pragma once
// The main window: the chart above, the date entry row or the chart row
// below it. The window places its parts and switches between the two rows;
// each part does its own job: the date row takes the date and asks for a
// run, the run host runs it and draws the chart, the chart row's buttons
// print, save and go back to date entry, and the screen fitter keeps the
// window on its screen.
#include <QWidget>
#include <memory>

#include "app/window/form_services.h"
#include "clients/client.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace numchart {

class ChartPrinter;
class ChartRow;
class ChartSaver;
class ChartView;
class ClientList;
class DateRow;
class PairFlow;
class ScreenFitter;
class WindowRunHost;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(FormServices services = DefaultFormServices(), QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls, named as the users and the tests know them; each belongs
  // to one part.
  ChartView* Image;
  QLabel* Napis;
  ChartView* Basic_image;
  QPushButton* Spust;
  QPushButton* Tlac;
  QPushButton* Novy;
  QPushButton* Uloz;
  QPushButton* Porovnat;
  QLineEdit* Input1;
  QLineEdit* Input2;
  QLineEdit* Input3;

  void FormCreate();
  void SpustClick();
  void NovyClick();
  void TlacClick();
  void UlozClick();
  void PorovnatClick();
  // The client list, a window of its own.
  ClientList* Clients() const { return clients_.get(); }

 protected:
  bool event(QEvent* event) override;

 private:
  void ShowRow(bool chart);
  // Fills the date row with a client of the list and runs it.
  void OpenClient(const Client& client);

  FormServices services_;
  // The parts go before the window's own QObject children, so that none of
  // them sees an event of a window half taken down.
  std::unique_ptr<DateRow> dateRow_;
  std::unique_ptr<ChartRow> chartRow_;
  std::unique_ptr<WindowRunHost> runHost_;
  std::unique_ptr<ChartSaver> saver_;
  std::unique_ptr<ChartPrinter> printer_;
  std::unique_ptr<ScreenFitter> fitter_;
  std::unique_ptr<PairFlow> pair_;
  std::unique_ptr<ClientList> clients_;
};

}  // namespace numchart
