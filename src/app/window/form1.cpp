#include "app/window/form1.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <QShortcut>
#include <QTimer>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "app/export/chart_file.h"
#include "run/calculation_run.h"
#include "run/form_facts.h"
#include "run/whole_date.h"
#include "sheet/working.h"
#include "files/io_error.h"
#include "app/window/chart_view.h"
#include "app/window/date_keys.h"
#include "app/window/folder_wait.h"
#include "app/window/io_error_text.h"
#include "app/window/print_chart.h"
#include "app/window/save_name.h"
#include "app/window/screen_fit.h"
#include "chart/chart_layout.h"
#include "chart/qt/qimage_canvas.h"

namespace numchart {

namespace {

// The client area that gives the stored outer size of 683 by 579 with a
// usual frame; every control has a fixed place in it.
constexpr int ClientWidth = 667;
constexpr int ClientHeight = 541;
const QPoint StoredPlace(235, 99);
// How long the window settles on its screen after its first paint: the
// frame, and the window manager's answers to the first moves, come late.
constexpr int FrameWaitTries = 100;
constexpr std::chrono::milliseconds FrameWaitTick{50};
const QRect ChartPlace(16, 8, kChartWidth, kChartHeight);

QFont FormFont(int pixelSize) {
  QFont font(QStringLiteral("Courier New"));
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

template <typename Control, typename... Args>
Control* Place(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
  auto* control = new Control(std::forward<Args>(args)..., parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return control;
}

QString CaptionText(const char* control) {
  const std::string_view caption = CaptionOf(control);
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QPushButton* PlaceButton(QWidget* parent, const char* name, QRect geometry) {
  auto* button = Place<QPushButton>(parent, name, geometry, CaptionText(name));
  button->setAutoDefault(true);  // Enter on a focused button clicks it
  return button;
}

QLineEdit* PlaceField(QWidget* parent, const char* name, QRect geometry, int maxLength) {
  auto* field = Place<QLineEdit>(parent, name, geometry);
  field->setMaxLength(maxLength);
  field->setTextMargins(0, 0, 0, 0);
  return field;
}

}  // namespace

// The run reads the fields and draws into the form's chart picture. The
// date check's boxes wait until the run has let go of its folder, and the
// window lives on while the run waits for the folder.
class TForm1::RunHostOfForm : public RunHost {
 public:
  explicit RunHostOfForm(TForm1& form) : form_(form) {}
  std::string DayText() override { return form_.Input1->text().toStdString(); }
  std::string MonthText() override { return form_.Input2->text().toStdString(); }
  std::string YearText() override { return form_.Input3->text().toStdString(); }
  void ResetChart() override {
    form_.chart_.Reset();
    form_.Image->setChart(form_.chart_);
  }
  void PaintChart() override {
    form_.chart_.Draw(form_.services_.now ? ChartClockAt(*form_.services_.now) : LocalClockNow());
    form_.Image->setChart(form_.chart_);
    form_.chartDate_ = ChartDateOf(form_.Input1->text(), form_.Input2->text(), form_.Input3->text());
  }
  void ShowChart() override {
    ShowHeldBoxes();
    form_.ShowChartState();
  }
  void ShowDateError(std::string_view text, std::string_view caption) override {
    heldBoxes_.push_back({ToQString(text), ToQString(caption)});
  }
  void DateRejected() override { form_.closeRequested_ = true; }
  void WaitingForFolder(std::chrono::milliseconds) override {
    if (!wait_) wait_.emplace();
    wait_->Tick();
  }
  std::chrono::steady_clock::time_point Now() override { return form_.services_.clock(); }

  // The date check's boxes in the order the run gave them, once the folder
  // is free; the user's input is back before them.
  void ShowHeldBoxes() {
    wait_.reset();
    for (const auto& [text, caption] : std::exchange(heldBoxes_, {})) {
      form_.services_.showMessage(&form_, text, caption);
      form_.SelectFocusedField();
    }
  }

 private:
  TForm1& form_;
  std::optional<WindowFolderWait> wait_;
  std::vector<std::pair<QString, QString>> heldBoxes_;
};

TForm1::TForm1(FormServices services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("numchart"));
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));  // clBtnFace
  setPalette(face);
  setFont(FormFont(12));
  resize(ClientWidth, ClientHeight);
  move(StoredPlace);
  CreateControls();
  FormCreate();
  // The day field gets the focus from the program when the window opens.
  Input1->selectAll();
}

bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // Placed as the window shows, and again once the window manager has framed
  // it: by its first paint the frame's size is known, though the window
  // manager need not move it.
  const QEvent::Type type = event->type();
  if (type == QEvent::Show) {
    paintedSinceShow_ = false;
    settling_ = true;
  }
  if (type == QEvent::Paint && !std::exchange(paintedSinceShow_, true)) {
    QMetaObject::invokeMethod(this, [this] { FitOnceFramed(FrameWaitTries); }, Qt::QueuedConnection);
  }
  if (settling_ && !fitting_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) FitOnScreen();
  return handled;
}

void TForm1::FitOnScreen() {
  const QScreen* screen = QGuiApplication::screenAt(StoredPlace);
  if (!screen) screen = this->screen();
  if (!screen || !isVisible()) return;
  fitting_ = true;
  const QRect available = screen->availableGeometry();
  const QRect frame = frameGeometry(), client = geometry();
  const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                       frame.bottom() - client.bottom());
  // Until Qt knows the window manager's frame, room for a usual one.
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight), border = 4;
  const QMargins margins = known.isNull() ? QMargins(border, title + border, border, border) : known;
  SetChartScale(ChartScaleToFit(QSize(ClientWidth, ClientHeight), ChartPlace.size(), margins, available.size()));
  const QRect outer = geometry().marginsAdded(margins);
  const QPoint place = PlaceToFit(outer, available);
  if (place != outer.topLeft()) {
    if (known.isNull()) {
      windowHandle()->setPosition(place + QPoint(margins.left(), margins.top()));  // the client's place
    } else {
      move(place);
    }
  }
  fitting_ = false;
}

void TForm1::FitOnceFramed(int tries) {
  FitOnScreen();
  if (tries > 1) {
    QTimer::singleShot(FrameWaitTick, this, [this, tries] { FitOnceFramed(tries - 1); });
  } else {
    settling_ = false;  // from now on the window is where the user puts it
  }
}

void TForm1::SetChartScale(double scale) {
  const QSize chart(qRound(ChartPlace.width() * scale), qRound(ChartPlace.height() * scale));
  const QSize shrink = ChartPlace.size() - chart;
  if (chart != Image->size()) {
    Image->resize(chart);
    Basic_image->resize(chart);
    update();  // a smaller view exposes nothing new, yet shows all of the chart smaller
  }
  // The rows stay below the chart.
  for (const auto& [control, stored] : rowPlaces_) control->move(stored.x(), stored.y() - shrink.height());
  resize(ClientWidth - shrink.width(), ClientHeight - shrink.height());
}

void TForm1::CreateControls() {
  Image = Place<ChartView>(this, "Image", ChartPlace);
  Napis = Place<QLabel>(this, "Napis", QRect(104, 504, 126, 17), CaptionText("Napis"));
  Napis->setFont(FormFont(15));
  Napis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Basic_image = Place<ChartView>(this, "Basic_image", ChartPlace);
  Basic_image->setChart(ChartImage());
  Basic_image->hide();
  Spust = PlaceButton(this, "Spust", QRect(408, 501, 91, 25));
  Tlac = PlaceButton(this, "Tlac", QRect(97, 504, 75, 25));
  Novy = PlaceButton(this, "Novy", QRect(273, 504, 115, 25));
  Uloz = PlaceButton(this, "Uloz", QRect(489, 504, 75, 25));
  Tlac->hide();
  Novy->hide();
  Uloz->hide();
  Input1 = PlaceField(this, "Input1", QRect(242, 500, 21, 24), kDayFieldLength);
  Input2 = PlaceField(this, "Input2", QRect(274, 500, 21, 24), kMonthFieldLength);
  Input3 = PlaceField(this, "Input3", QRect(306, 500, 39, 24), kYearFieldLength);

  QWidget* rows[] = {Napis, Spust, Tlac, Novy, Uloz, Input1, Input2, Input3};
  for (QWidget* control : rows) rowPlaces_.emplace_back(control, control->pos());

  QWidget* tabOrder[] = {Input1, Input2, Input3, Spust, Tlac, Novy, Uloz};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  for (QLineEdit* field : {Input1, Input2, Input3}) field->installEventFilter(this);
  Spust->installEventFilter(this);

  connect(Spust, &QPushButton::clicked, this, &TForm1::SpustClick);
  connect(Tlac, &QPushButton::clicked, this, &TForm1::TlacClick);
  connect(Novy, &QPushButton::clicked, this, &TForm1::NovyClick);
  connect(Uloz, &QPushButton::clicked, this, &TForm1::UlozClick);
  copyReadings_ = new QShortcut(QKeySequence::Copy, this);
  connect(copyReadings_, &QShortcut::activated, this, &TForm1::CopyReadings);
  chartShortcuts_ = {copyReadings_, ChartButtonShortcut(Tlac, QKeySequence::Print, "Vytlacit graf"),
                     ChartButtonShortcut(Uloz, QKeySequence::Save, "Ulozit graf do suboru"),
                     ChartButtonShortcut(Novy, QKeySequence::New, "Zadat novy datum")};
  for (QShortcut* shortcut : chartShortcuts_) shortcut->setEnabled(false);
  Input1->setFocus();
}

QShortcut* TForm1::ChartButtonShortcut(QPushButton* button, QKeySequence::StandardKey key, const char* what) {
  auto* shortcut = new QShortcut(key, this);
  connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
  button->setToolTip(QStringLiteral("%1 (%2)").arg(QLatin1String(what), shortcut->key().toString(QKeySequence::NativeText)));
  return shortcut;
}

void TForm1::FormCreate() {
  const QDate today = services_.now ? QDate(services_.now->year, services_.now->month, services_.now->day)
                                    : QDate::currentDate();
  Input1->setText(QString::number(today.day()));
  Input2->setText(QString::number(today.month()));
  Input3->setText(QString::fromLatin1(kDefaultYear.data(), static_cast<qsizetype>(kDefaultYear.size())));
  Image->setChart(Basic_image->chart());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Spust && event->type() == QEvent::MouseButtonPress && swallowPress_) {
    swallowPress_ = false;
    return true;
  }
  if (watched != Input1 && watched != Input2 && watched != Input3) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == Input1) return Input1KeyPress(key);
    if (watched == Input2) return Input2KeyPress(key);
    return Input3KeyPress(key);
  }
  if (event->type() == QEvent::ContextMenu) {
    OpenFieldMenu(static_cast<QLineEdit*>(watched), static_cast<QContextMenuEvent&>(*event));
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // The middle button pastes the selection where the platform has one.
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    QClipboard* clipboard = QGuiApplication::clipboard();
    return mouse.button() == Qt::MiddleButton && clipboard->supportsSelection() &&
           FillWholeDate(clipboard->text(QClipboard::Selection));
  }
  if (event->type() == QEvent::Drop) {
    auto& drop = static_cast<QDropEvent&>(*event);
    if (!drop.mimeData()->hasText() || !FillWholeDate(drop.mimeData()->text())) return false;
    drop.acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::FocusIn) {
    // Focus from the keyboard or from the program selects the whole text, so
    // that typing replaces it; a click places the caret where it was, and a
    // closing menu or another window going away leaves the selection as it was.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
        reason == Qt::OtherFocusReason) {
      static_cast<QLineEdit*>(watched)->selectAll();
    }
    return false;
  }
  if (event->type() == QEvent::FocusOut) {
    // Leaving the window (a message box, another program) or opening the
    // context menu is no exit from the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
      if (switchingRows_) {
        fieldLeftBySwitch_ = static_cast<QLineEdit*>(watched);
        return false;
      }
      exitByMouse_ = reason == Qt::MouseFocusReason;
      if (watched == Input1) Input1Exit();
      if (watched == Input2) Input2Exit();
      if (watched == Input3) Input3Exit();
      exitByMouse_ = false;
    }
  }
  return false;
}

bool TForm1::DateKeyPress(const QKeyEvent& key, QLineEdit* next) {
  // The paste keys take a whole date; any other text stays out, as typing keeps it.
  if (key.matches(QKeySequence::Paste)) {
    FillWholeDate(QGuiApplication::clipboard()->text());
    return true;
  }
  switch (ClassifyDateKey(key)) {
    case DateKey::Pass:
      return false;
    case DateKey::Enter:
      if (next) {
        next->setFocus(Qt::TabFocusReason);
      } else {
        SpustClick();
      }
      return true;
    case DateKey::Discard:
      return true;
  }
  return true;
}

bool TForm1::Input1KeyPress(const QKeyEvent& key) { return DateKeyPress(key, Input2); }
bool TForm1::Input2KeyPress(const QKeyEvent& key) { return DateKeyPress(key, Input3); }
bool TForm1::Input3KeyPress(const QKeyEvent& key) { return DateKeyPress(key, nullptr); }

void TForm1::FieldExit(QLineEdit* field) {
  const std::optional<QString> normal = NormaliseFieldText(field->text());
  if (!normal) {
    ShowError(NotAnIntegerText(field->text()));
    if (exitByMouse_) {
      // The box took the mouse release: the press that left the field must
      // not leave a button half pressed, and starts nothing.
      swallowPress_ = true;
      QTimer::singleShot(0, this, [this] { swallowPress_ = false; });
    }
    return;
  }
  if (*normal != field->text()) field->setText(*normal);
}

// The field's own menu, whose Paste takes a whole date into all three
// fields and anything else into this field as before.
void TForm1::OpenFieldMenu(QLineEdit* field, const QContextMenuEvent& event) {
  QMenu* menu = field->createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (QObject::disconnect(action, &QAction::triggered, field, &QLineEdit::paste) ||
        QObject::disconnect(action, SIGNAL(triggered()), field, SLOT(paste()))) {
      connect(action, &QAction::triggered, field, [this, field] {
        if (!FillWholeDate(QGuiApplication::clipboard()->text())) field->paste();
      });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event.globalPos());
}

bool TForm1::FillWholeDate(const QString& text) {
  // The two-digit year is read in the window's clock's year.
  const int thisYear = services_.now ? services_.now->year : QDate::currentDate().year();
  const std::optional<DateFields> whole = ParseWholeDate(text.toStdString(), thisYear);
  if (!whole) return false;
  Input1->setText(QString::fromStdString(whole->day));
  Input2->setText(QString::fromStdString(whole->month));
  Input3->setText(QString::fromStdString(whole->year));
  Input3->setFocus(Qt::OtherFocusReason);
  Input3->selectAll();
  return true;
}

void TForm1::Input1Exit() { FieldExit(Input1); }
void TForm1::Input2Exit() { FieldExit(Input2); }
void TForm1::Input3Exit() { FieldExit(Input3); }

void TForm1::SpustClick() {
  closeRequested_ = false;
  RunHostOfForm host(*this);
  // The chart's tooltips show the working of each reading.
  Working working;
  const WorkingScope recording(&working);
  try {
    RunCalculation(host);
  } catch (const IoError& error) {
    host.ShowHeldBoxes();
    ShowIoError(error, FileTask::Run);
  }
  // A rejected date ends the program once the run is over.
  if (closeRequested_) close();
}

void TForm1::NovyClick() { ShowDateEntry(); }

void TForm1::TlacClick() {
  PrintJob job;
  job.title = PrintJobTitle(chartDate_);
  job.choosePrinter = [this](const QStringList& printers, const QString& last) {
    return services_.choosePrinter(this, printers, last);
  };
  const QString why = PrintChart(*services_.printer, Image->chart(), std::move(job));
  if (!why.isEmpty()) ShowError(why);
}

SaveChoice TForm1::SaveOffer() const {
  const QString stem = SuggestedSaveStem(chartDate_);
  if (lastSave_.name.isEmpty()) {
    return {QDir::current().filePath(stem + QLatin1String(".jpg")), SaveFilterOf(ChartFormat::Jpeg)};
  }
  // The same chart again: the name chosen last. Another chart: its own name
  // in the folder saved into last.
  if (stem == lastSavedStem_) return lastSave_;
  const QString extension = ExtensionOf(FormatOfSaveFilter(lastSave_.filter));
  return {QFileInfo(lastSave_.name).dir().filePath(stem + extension), lastSave_.filter};
}

void TForm1::UlozClick() {
  SaveChoice offered = SaveOffer();
  for (;;) {
    const SaveChoice choice = services_.askSaveName(this, offered);
    if (choice.name.isEmpty()) return;
    const SaveTarget target = SaveTargetOf(choice.name, FormatOfSaveFilter(choice.filter));
    // Devices and FIFOs are written into, never replaced: no question.
    if (QFileInfo(target.path).isFile() && !services_.askReplace(this, target.path)) {
      offered = choice;
      continue;
    }
    lastSave_ = choice;
    lastSavedStem_ = SuggestedSaveStem(chartDate_);
    SaveChart(target);
    return;
  }
}

void TForm1::SaveChart(const SaveTarget& target) {
  try {
    SaveChartFile(Image->chart(), target.format, QFile::encodeName(target.path).toStdString());
  } catch (const IoError& error) {
    ShowIoError(error, FileTask::Save);
  } catch (const std::exception& error) {
    // The encoder's own text, as the reason why the picture was not saved.
    ShowError(FileTaskFailureText(FileTask::Save, target.path, QString::fromUtf8(error.what())));
  }
}

void TForm1::CopyReadings() {
  const QString text = Image->readingsText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void TForm1::ShowRow(bool chart) {
  const std::initializer_list<QWidget*> dateRow = {Input1, Input2, Input3, Napis, Spust};
  const std::initializer_list<QWidget*> chartRow = {Tlac, Novy, Uloz};
  // Hiding the focused field leaves it; its exit handler waits until the new
  // row stands alone, so that its error box never shows both rows at once.
  switchingRows_ = true;
  // Show the new row first, so the focus never falls on a hidden field.
  for (QWidget* w : chart ? chartRow : dateRow) w->show();
  for (QWidget* w : chart ? dateRow : chartRow) w->hide();
  (chart ? static_cast<QWidget*>(Novy) : Input1)->setFocus(Qt::OtherFocusReason);
  // The date fields keep their own keys: the clipboard's refusal, and no
  // print, save or new calculation.
  for (QShortcut* shortcut : chartShortcuts_) shortcut->setEnabled(chart);
  switchingRows_ = false;
  if (QLineEdit* left = std::exchange(fieldLeftBySwitch_, nullptr)) FieldExit(left);
}

void TForm1::ShowDateEntry() { ShowRow(false); }
void TForm1::ShowChartState() { ShowRow(true); }

void TForm1::ShowError(const QString& text) {
  services_.showError(this, text);
  SelectFocusedField();
}

// The focus comes back from a box as the program gives it: a date field
// that gets it is ready to be typed over.
void TForm1::SelectFocusedField() {
  QWidget* focused = focusWidget();
  for (QLineEdit* field : {Input1, Input2, Input3}) {
    if (focused == field) field->selectAll();
  }
}

void TForm1::ShowIoError(const IoError& error, FileTask task) { ShowError(IoErrorText(error, task)); }

}  // namespace numchart
