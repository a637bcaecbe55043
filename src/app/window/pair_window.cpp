/*
 * Lays two drawn charts side by side and explains their readings, both on the painted pair and in
 * a table. PairWindow owns the two sides and the shares computed from them; PairView holds only
 * pointers to these, so Show must renew them before it refreshes the view and the table. Clicked
 * rows and hovered points look up their working on demand from that same state, and printing and
 * saving encode it again through EncodePair.
 */
#include "app/window/pair_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/export/pair_page.h"
#include "app/window/chart_saver.h"
#include "app/window/chart_view.h"
#include "chart/pair_text.h"
#include "chart/reading_places.h"

namespace numchart {

namespace {

// The side must have readings: the optional is dereferenced unchecked.
PairChart ChartOf(const PairSide& side, const std::string& title) {
  return {side.chart.draws(), *side.chart.readings(), title};
}

// Each step begins with its own line break, so the result can follow a value directly and an empty
// list adds nothing.
QString Joined(const std::vector<std::string>& steps) {
  QString text;
  for (const std::string& step : steps) text += QStringLiteral("\n  ") + QString::fromStdString(step);
  return text;
}

}  // namespace

std::string SideTitle(const PairSide& side) {
  const PersonFields& p = side.person;
  return PersonTitle(p.name, p.day, p.month, p.year);
}

PairView::PairView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pairView"));
  setMinimumSize(kPairWidth / 2, kPairHeight / 2);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Keeps the addresses of all three arguments, not copies: they must outlive their use by the view
// and stay in place. The titles are copied here, so a change to a side's person shows only after
// another call.
void PairView::SetPair(const PairSide& left, const PairSide& right, const PairShares& shares) {
  sides_[0] = &left;
  sides_[1] = &right;
  shares_ = &shares;
  titles_[0] = SideTitle(left);
  titles_[1] = SideTitle(right);
  setAccessibleName(QStringLiteral("Porovnanie: %1 a %2").arg(QString::fromStdString(titles_[0]),
                                                                 QString::fromStdString(titles_[1])));
  setAccessibleDescription(QString::fromStdString(PairText(*left.chart.readings(), *right.chart.readings(), shares)));
  update();
}

// The pair's units fitted into the widget, its shape kept.
QRectF PairView::PairRect() const {
  // The smaller ratio wins so that neither side overflows: a widget twice kPairWidth wide but just
  // kPairHeight high gives min(2, 1) = 1, and the spare width stays empty on the right.
  const double unit = std::min(width() / double(kPairWidth), height() / double(kPairHeight));
  return QRectF(0, 0, kPairWidth * unit, kPairHeight * unit);
}

void PairView::paintEvent(QPaintEvent*) {
  // Until the first SetPair there is nothing to point at, and the view stays blank.
  if (!shares_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintPair(painter, PairRect(), ChartOf(*sides_[0], titles_[0]), ChartOf(*sides_[1], titles_[1]), *shares_);
}

// Turns the widget's point back into the pair's units, then into those of the chart beneath it,
// and asks ReadingAt there. It must use the same PairRect as paintEvent, or the tips would drift
// from the numbers drawn.
QString PairView::WorkingAt(const QPoint& point) const {
  if (!shares_) return {};
  const QRectF pair = PairRect();
  const double unit = pair.width() / kPairWidth;
  // Dividing undoes the scale: at a unit of 0.5, a point 100 across is 200 in the pair. Taking off
  // the title's height makes y negative over the titles, which the test below rejects.
  const int x = static_cast<int>(point.x() / unit), y = static_cast<int>(point.y() / unit) - kPairTitleHeight;
  for (int i = 0; i < 2; ++i) {
    // The second chart starts one chart and one gap to the right; a point in the gap belongs to
    // neither and falls through to the empty result.
    const int left = i * (kChartWidth + kPairGap);
    if (x < left || x >= left + kChartWidth || y < 0 || y >= kChartHeight) continue;
    const std::optional<ReadingAtPoint> hit = ReadingAt(*sides_[i]->chart.readings(), x - left, y);
    if (!hit) return {};
    QString text = QString::fromStdString(titles_[i] + " - " + hit->name + ": " + hit->text);
    for (const std::string& step : hit->steps) text += QLatin1Char('\n') + QString::fromStdString(step);
    return text;
  }
  return {};
}

bool PairView::event(QEvent* event) {
  // Everything but the tooltip request must still reach QWidget, which passes paint events on to
  // paintEvent.
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  ShowWorkingTip(*this, *event, WorkingAt(static_cast<QHelpEvent*>(event)->pos()));
  return true;
}

PairWindow::PairWindow(const FormServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      view(new PairView),
      count(new QLabel),
      readings(new QTableWidget(0, 4)),
      working(new QLabel),
      printButton(new QPushButton(QStringLiteral("Tlačiť"))),
      saveButton(new QPushButton(QStringLiteral("Uložiť"))),
      closeButton(new QPushButton(QStringLiteral("Zavrieť"))),
      services_(services),
      saver_(std::make_unique<ChartSaver>(services, this)) {
  setObjectName(QStringLiteral("PairWindow"));
  count->setObjectName(QStringLiteral("pairCount"));
  readings->setObjectName(QStringLiteral("pairReadings"));
  working->setObjectName(QStringLiteral("pairWorking"));
  printButton->setObjectName(QStringLiteral("pairPrint"));
  saveButton->setObjectName(QStringLiteral("pairSave"));
  closeButton->setObjectName(QStringLiteral("pairClose"));
  readings->setAccessibleName(QStringLiteral("Hodnoty oboch máp, najprv zhodné"));
  readings->setEditTriggers(QAbstractItemView::NoEditTriggers);
  readings->setSelectionBehavior(QAbstractItemView::SelectRows);
  readings->setSelectionMode(QAbstractItemView::SingleSelection);
  readings->verticalHeader()->hide();
  readings->horizontalHeader()->setStretchLastSection(true);
  working->setWordWrap(true);
  working->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The slot takes only the first of the signal's arguments, the new row, which is -1 when the
  // table has no current cell.
  connect(readings, &QTableWidget::currentCellChanged, this, [this](int row) { ShowWorking(row); });
  connect(printButton, &QPushButton::clicked, this, &PairWindow::Print);
  connect(saveButton, &QPushButton::clicked, this, &PairWindow::Save);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {printButton, saveButton, closeButton}) buttons->addWidget(b);
  buttons->addStretch();
  // The widgets were made without a parent; the layout set on this window gives them one, and Qt
  // then deletes them with it.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view, 3);
  layout->addWidget(count);
  layout->addLayout(buttons);
  layout->addWidget(readings, 2);
  layout->addWidget(working);
  resize(kPairWidth + 24, kPairHeight + 360);
}

PairWindow::~PairWindow() = default;

// Replaces the pair on show, whether the window is new or already open. Both sides must have
// readings.
void PairWindow::Show(PairSide left, PairSide right) {
  sides_[0] = std::move(left);
  sides_[1] = std::move(right);
  const ChartReadings& a = *sides_[0].chart.readings();
  const ChartReadings& b = *sides_[1].chart.readings();
  // Sides and shares must be in place before the table is touched: clearing it can change the
  // current cell and so call ShowWorking, which reads them.
  shares_ = SharesOf(a, b);
  const QString titles[2] = {QString::fromStdString(SideTitle(sides_[0])), QString::fromStdString(SideTitle(sides_[1]))};
  setWindowTitle(QStringLiteral("numchart – %1 a %2").arg(titles[0], titles[1]));
  view->SetPair(sides_[0], sides_[1], shares_);
  count->setText(QString::fromStdString(SharedCountText(shares_)));
  const std::vector<PairLine> lines = PairLines(a, b, shares_);
  // This removes the header labels too but keeps the four columns, so the labels are set again
  // after it.
  readings->clear();
  readings->setHorizontalHeaderLabels({QStringLiteral("Údaj"), titles[0], titles[1], QStringLiteral("Zhoda")});
  readings->setRowCount(static_cast<int>(lines.size()));
  for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
    const PairLine& l = lines[static_cast<std::size_t>(r)];
    const QString cells[4] = {QString::fromStdString(l.name), QString::fromStdString(l.left),
                              QString::fromStdString(l.right), l.shared ? QStringLiteral("zhodné") : QStringLiteral("rozdielne")};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      QFont font = item->font();
      font.setUnderline(l.shared);  // a cue beside the colour
      item->setFont(font);
      // The fourth number is the alpha, 0x59 of 0xff or about a third, so the table's own
      // background shows through.
      if (l.shared) item->setBackground(QColor(0xff, 0xd5, 0x4f, 0x59));
      readings->setItem(r, c, item);
    }
  }
  readings->resizeColumnsToContents();
  // Drops the working of a row from the pair shown before.
  working->clear();
  // Where the screen has room, both charts at their own size, as the picture
  // numchart-render writes.
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
  // The free area must hold the pair plus 48 across and 300 down. Otherwise the view keeps the
  // flexible size set in its constructor, and PairRect scales the pair to it.
  if (screen && screen->availableGeometry().width() >= kPairWidth + 48 &&
      screen->availableGeometry().height() >= kPairHeight + 300) {
    view->setFixedSize(kPairWidth, kPairHeight);
    resize(sizeHint());
  }
  // For a window already open behind others show() changes nothing; the next two calls bring it
  // forward.
  show();
  raise();
  activateWindow();
  readings->setFocus();
}

// Builds the lines again from the same readings and shares as Show, so a row number means the same
// line in both. That holds only while the table keeps the order it was filled in.
void PairWindow::ShowWorking(int row) {
  const std::vector<PairLine> lines =
      PairLines(*sides_[0].chart.readings(), *sides_[1].chart.readings(), shares_);
  if (row < 0 || row >= static_cast<int>(lines.size())) return;
  const PairLine& l = lines[static_cast<std::size_t>(row)];
  // All eight texts go into one arg() call, which fills the places in a single pass: a "%1" inside
  // a typed name stays as it is.
  working->setText(QStringLiteral("%1 (%2)\n%3: %4%5\n%6: %7%8")
                       .arg(QString::fromStdString(l.name), l.shared ? QStringLiteral("zhodné") : QStringLiteral("rozdielne"),
                            QString::fromStdString(SideTitle(sides_[0])), QString::fromStdString(l.left), Joined(l.leftSteps),
                            QString::fromStdString(SideTitle(sides_[1])), QString::fromStdString(l.right),
                            Joined(l.rightSteps)));
}

void PairWindow::Print() {
  const PairChart left = ChartOf(sides_[0], SideTitle(sides_[0])), right = ChartOf(sides_[1], SideTitle(sides_[1]));
  PrintJob job;
  job.title = QStringLiteral("numchart %1 a %2")
                  .arg(QString::fromStdString(left.title), QString::fromStdString(right.title));
  // Captures the local charts by reference, so the job must not call it after Print has returned.
  job.pdfFor = [&](PdfPage page) {
    ChartFileOptions options;
    options.page = page;
    return EncodePair(left, right, shares_, ChartFormat::Pdf, options);
  };
  job.choosePrinter = [this](const QStringList& printers, const QString& last) {
    return services_.choosePrinter(this, printers, last);
  };
  const QString why = PrintDocument(*services_.printer, job);
  // An empty reason also covers a user who chose no printer, which needs no box.
  if (!why.isEmpty()) services_.showError(this, why);
}

void PairWindow::Save() {
  const PairChart left = ChartOf(sides_[0], SideTitle(sides_[0])), right = ChartOf(sides_[1], SideTitle(sides_[1]));
  // Uses the date fields as typed and leaves the names out: 29, 12, 1975 and 3, 4, 1980 give
  // "numchart-29-12-1975-3-4-1980".
  const auto stem = [](const PersonFields& p) {
    return QStringLiteral("%1-%2-%3").arg(QString::fromStdString(p.day), QString::fromStdString(p.month),
                                          QString::fromStdString(p.year));
  };
  saver_->Save(QStringLiteral("numchart-%1-%2").arg(stem(sides_[0].person), stem(sides_[1].person)),
               [&](ChartFormat format) { return EncodePair(left, right, shares_, format, {}); });
}

}  // namespace numchart
