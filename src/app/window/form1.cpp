/*
 * Builds the window's controls and parts, then passes each button click on to the part that does
 * the work. A run asked for by the date row or the client list goes through SpustClick to the run
 * host, which holds a callback that brings up the chart row; NovyClick leads back to date entry.
 * The parts reach each other through lambdas that read the members when called, so the constructor
 * can hand these out before the other parts exist. Printing, saving and comparing take the chart
 * from Image and its date from the run host.
 */
#include "app/window/form1.h"

#include <QDate>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <utility>

#include "app/window/chart_printer.h"
#include "app/window/chart_row.h"
#include "app/window/chart_saver.h"
#include "app/window/chart_view.h"
#include "app/window/client_list.h"
#include "app/window/date_row.h"
#include "app/window/pair_flow.h"
#include "app/window/placed_control.h"
#include "app/window/screen_fitter.h"
#include "app/window/window_layout.h"
#include "app/window/window_run_host.h"

namespace numchart {

TForm1::TForm1(FormServices services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("numchart"));
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));  // clBtnFace
  setPalette(face);
  setFont(FormFont(12));
  resize(kClientWidth, kClientHeight);
  move(kStoredLeft, kStoredTop);

  Image = PlaceControl<ChartView>(*this, "Image");
  Basic_image = PlaceControl<ChartView>(*this, "Basic_image");
  // This hidden view keeps a chart as first constructed. FormCreate copies it into Image, so it
  // has to be set before that call.
  Basic_image->setChart(ChartImage());
  Basic_image->hide();
  dateRow_ = std::make_unique<DateRow>(*this, services_, [this] { SpustClick(); });
  chartRow_ = std::make_unique<ChartRow>(*this, *Image, services_.clock);
  Napis = dateRow_->Napis;
  Spust = dateRow_->Spust;
  Input1 = dateRow_->Input1;
  Input2 = dateRow_->Input2;
  Input3 = dateRow_->Input3;
  Tlac = chartRow_->Tlac;
  Novy = chartRow_->Novy;
  Uloz = chartRow_->Uloz;
  Porovnat = chartRow_->Porovnat;
  clients_ = std::make_unique<ClientList>(
      services_, *this,
      [this]() -> std::optional<ChartDate> {
        // A date is given only while the chart row is up and the chart has readings; Tlac stands
        // for the whole row here. The test is for hidden, not for visible, because a child of a
        // window not yet shown is not visible even when nobody hid it.
        if (chartRow_->Tlac->isHidden() || !Image->chart().readings()) return std::nullopt;
        return runHost_->chartDate();
      },
      [this](const Client& client) { OpenClient(client); });
  // "Klienti" of the chart row after the row's own buttons, so that the chart
  // stays next to "Tlac" going back.
  QWidget* tabOrder[] = {dateRow_->NameField, Input1, Input2, Input3, Spust, clients_->dateButton,
                         Tlac, Novy, Uloz, Porovnat, clients_->chartButton, Image};
  // Twelve widgets make eleven pairs, each linking a widget to the one before it. The client
  // list's two buttons are among them, so clients_ has to be made first.
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  connect(Tlac, &QPushButton::clicked, this, &TForm1::TlacClick);
  connect(Novy, &QPushButton::clicked, this, &TForm1::NovyClick);
  connect(Uloz, &QPushButton::clicked, this, &TForm1::UlozClick);
  connect(Porovnat, &QPushButton::clicked, this, &TForm1::PorovnatClick);

  runHost_ = std::make_unique<WindowRunHost>(
      services_, RunFields{Input1, Input2, Input3, dateRow_->NameField},
      RunWindow{this, Image, [this] { ShowRow(true); }, [this] { dateRow_->SelectFocusedField(); },
                [this](DateField field) { dateRow_->BackToField(field); }, [this] { dateRow_->SelectName(); }});
  saver_ = std::make_unique<ChartSaver>(services_, this);
  printer_ = std::make_unique<ChartPrinter>(services_, this);
  fitter_ = std::make_unique<ScreenFitter>(*this);
  pair_ = std::make_unique<PairFlow>(services_, this);

  Input1->setFocus();
  FormCreate();
  // The day field gets the focus from the program when the window opens.
  Input1->selectAll();
}

TForm1::~TForm1() = default;

bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The base class handles the event first, so the fitter acts on its outcome. Events also arrive
  // while the constructor is still setting the window up, before there is a fitter, hence the
  // test.
  if (fitter_) fitter_->Handled(event->type());
  return handled;
}

void TForm1::FormCreate() {
  // The moment given in the services wins over the computer's date, so the default date can be
  // fixed from outside.
  const QDate today = services_.now ? QDate(services_.now->year, services_.now->month, services_.now->day)
                                    : QDate::currentDate();
  dateRow_->SetDefaults(today);
  Image->setChart(Basic_image->chart());
}

void TForm1::SpustClick() { runHost_->Run(); }

void TForm1::NovyClick() { ShowRow(false); }
void TForm1::TlacClick() { printer_->Print(Image->chart(), runHost_->chartDate()); }
void TForm1::UlozClick() { saver_->Save(Image->chart(), runHost_->chartDate()); }

void TForm1::PorovnatClick() {
  const ChartDate date = runHost_->chartDate();
  pair_->Compare(
      {{date.name.toStdString(), date.day.toStdString(), date.month.toStdString(), date.year.toStdString()}, Image->chart()});
}

// Ends as a press of Spust does, so a client from the list takes the same path as a typed date.
// The list is a window of its own, so this one is activated before the run starts.
void TForm1::OpenClient(const Client& client) {
  dateRow_->NameField->setText(QString::fromStdString(client.name));
  Input1->setText(QString::fromStdString(client.day));
  Input2->setText(QString::fromStdString(client.month));
  Input3->setText(QString::fromStdString(client.year));
  activateWindow();
  SpustClick();
}

void TForm1::ShowRow(bool chart) {
  // Lives until the end of the function, so it spans every change of visibility and focus below.
  const DateRow::Switch switching(*dateRow_);
  clients_->SetRow(chart);
  // Show the new row first, so the focus never falls on a hidden field.
  if (chart) {
    chartRow_->SetShown(true);
    dateRow_->SetShown(false);
    // Tab reaches the chart's readings while a chart is on show.
    Image->setFocusPolicy(Qt::StrongFocus);
    Novy->setFocus(Qt::OtherFocusReason);
  } else {
    dateRow_->SetShown(true);
    chartRow_->SetShown(false);
    // Without a focus policy Tab passes over the chart, although it keeps its place at the end of
    // the tab order.
    Image->setFocusPolicy(Qt::NoFocus);
    // Focus from the program: the day ready to be typed over, however the
    // focus came there while the chart row went.
    Input1->setFocus(Qt::OtherFocusReason);
    Input1->selectAll();
  }
}

}  // namespace numchart
