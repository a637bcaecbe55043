/*
 * Lists the stored clients in a dialog and carries out what the user does with them. Reload copies
 * the store into kept_, Fill turns kept_ into sorted and filtered rows that carry client ids, and
 * Current leads from the selected row back to its entry in kept_. Work on the store goes through
 * WithStore, which opens it for that one call and shows a failure; after a change the list is
 * reloaded before a row is selected. onShow_ tells which chart could be saved, and open_ receives
 * the client to open.
 */
#include "app/window/client_list.h"

#include "app/window/client_editor.h"

#include <QCollator>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/window/placed_control.h"
#include "app/export/saved_file.h"
#include "files/shown_text.h"
#include "clients/client_file.h"
#include "clients/client_search.h"

namespace numchart {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString DateText(const Client& c) { return QStringLiteral("%1.%2.%3").arg(Q(c.day), Q(c.month), Q(c.year)); }

QPushButton* ListButton(QWidget& window, const char* name) {
  auto* button = PlaceControl<QPushButton>(window, name, QStringLiteral("Klienti"));
  button->setAutoDefault(true);
  button->setToolTip(QStringLiteral("Uložení klienti"));
  return button;
}

// "1 klient", "2 klienti", "5 klientov".
QString CountText(std::size_t n) {
  // Zero takes the last form, and so do 21 and 22, since the whole number is compared and not its
  // last digit.
  const char* word = n == 1 ? "klient" : n >= 2 && n <= 4 ? "klienti" : "klientov";
  return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(word));
}

}  // namespace

ClientList::ClientList(const FormServices& services, QWidget& window,
                       std::function<std::optional<ChartDate>()> onShow, std::function<void(const Client&)> open)
    : QDialog(&window),
      chartButton(ListButton(window, "Klienti")),
      dateButton(ListButton(window, "KlientiZadanie")),
      note(new QLineEdit),
      save(new QPushButton(QStringLiteral("Uložiť klienta"))),
      search(new QLineEdit),
      order(new QComboBox),
      count(new QLabel),
      list(new QListWidget),
      openButton(new QPushButton(QStringLiteral("Otvoriť"))),
      edit(new QPushButton(QStringLiteral("Upraviť"))),
      remove(new QPushButton(QStringLiteral("Odstrániť"))),
      undo(new QPushButton(QStringLiteral("Vrátiť"))),
      exportButton(new QPushButton(QStringLiteral("Exportovať…"))),
      importButton(new QPushButton(QStringLiteral("Importovať…"))),
      services_(services),
      onShow_(std::move(onShow)),
      open_(std::move(open)),
      undoTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("ClientList"));
  setWindowTitle(QStringLiteral("Klienti"));
  chartButton->hide();
  QObject::connect(chartButton, &QPushButton::clicked, this, &ClientList::OpenList);
  QObject::connect(dateButton, &QPushButton::clicked, this, &ClientList::OpenList);

  note->setObjectName(QStringLiteral("clientNote"));
  note->setMaxLength(static_cast<int>(kNoteLength));
  note->setAccessibleName(QStringLiteral("Poznámka"));
  save->setObjectName(QStringLiteral("clientSave"));
  search->setObjectName(QStringLiteral("clientSearch"));
  search->setAccessibleName(QStringLiteral("Hľadať klienta"));
  search->setPlaceholderText(QStringLiteral("meno alebo dátum"));
  search->setClearButtonEnabled(true);
  order->setObjectName(QStringLiteral("clientOrder"));
  order->addItem(QStringLiteral("podľa mena"));
  order->addItem(QStringLiteral("naposledy otvorení"));
  order->setAccessibleName(QStringLiteral("Zoradiť"));
  count->setObjectName(QStringLiteral("clientCount"));
  list->setObjectName(QStringLiteral("clientRows"));
  list->setAccessibleName(QStringLiteral("Uložení klienti"));
  list->installEventFilter(this);
  search->installEventFilter(this);
  openButton->setObjectName(QStringLiteral("clientOpen"));
  edit->setObjectName(QStringLiteral("clientEdit"));
  remove->setObjectName(QStringLiteral("clientRemove"));
  remove->setToolTip(QStringLiteral("Odstrániť klienta (Delete)"));
  undo->setObjectName(QStringLiteral("clientUndo"));
  undo->hide();
  exportButton->setObjectName(QStringLiteral("clientExport"));
  importButton->setObjectName(QStringLiteral("clientImport"));
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the note or the
  // search would then press one of them besides doing its own work.
  for (QPushButton* b : {save, openButton, edit, remove, undo, exportButton, importButton}) b->setAutoDefault(false);

  auto* form = new QFormLayout;
  auto* saveRow = new QHBoxLayout;
  saveRow->addWidget(note, 1);
  saveRow->addWidget(save);
  auto* noteLabel = new QLabel(QStringLiteral("&Poznámka:"));
  noteLabel->setBuddy(note);
  form->addRow(noteLabel, saveRow);
  auto* searchLabel = new QLabel(QStringLiteral("&Hľadať:"));
  searchLabel->setBuddy(search);
  form->addRow(searchLabel, search);
  auto* orderLabel = new QLabel(QStringLiteral("&Zoradiť:"));
  orderLabel->setBuddy(order);
  form->addRow(orderLabel, order);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(count, 1);
  buttons->addWidget(undo);
  buttons->addWidget(openButton);
  buttons->addWidget(edit);
  buttons->addWidget(remove);
  auto* files = new QHBoxLayout;
  files->addStretch();
  files->addWidget(exportButton);
  files->addWidget(importButton);
  // The widgets created without a parent become the dialog's children once this layout holds them,
  // and are deleted with it.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(list, 1);
  layout->addLayout(buttons);
  layout->addLayout(files);
  resize(420, 460);
  // Each call places its second widget right after its first, so the pairs have to run on as one
  // chain; a new control needs its place in it.
  setTabOrder(note, save);
  setTabOrder(save, search);
  setTabOrder(search, order);
  setTabOrder(order, list);
  setTabOrder(list, openButton);
  setTabOrder(openButton, edit);
  setTabOrder(edit, remove);
  setTabOrder(remove, undo);
  setTabOrder(undo, exportButton);
  setTabOrder(exportButton, importButton);

  connect(save, &QPushButton::clicked, this, &ClientList::SaveShown);
  connect(note, &QLineEdit::returnPressed, this, &ClientList::SaveShown);
  connect(search, &QLineEdit::textChanged, this, &ClientList::Fill);
  // Connected after the two entries were added, since the first one changes the index and would
  // already run Fill.
  connect(order, &QComboBox::currentIndexChanged, this, &ClientList::Fill);
  connect(list, &QListWidget::itemActivated, this, &ClientList::OpenCurrent);
  connect(openButton, &QPushButton::clicked, this, &ClientList::OpenCurrent);
  connect(edit, &QPushButton::clicked, this, &ClientList::EditCurrent);
  connect(remove, &QPushButton::clicked, this, &ClientList::RemoveCurrent);
  connect(undo, &QPushButton::clicked, this, &ClientList::UndoRemove);
  connect(exportButton, &QPushButton::clicked, this, &ClientList::ExportList);
  connect(importButton, &QPushButton::clicked, this, &ClientList::ImportFile);
  undoTimer_->setSingleShot(true);
  // Once the time is up the removed client is forgotten together with the button, and UndoRemove
  // has nothing left to put back.
  connect(undoTimer_, &QTimer::timeout, this, [this] {
    removed_.reset();
    undo->hide();
  });
}

// One of the two buttons shows at a time; both open the same list.
void ClientList::SetRow(bool chart) {
  chartButton->setVisible(chart);
  dateButton->setVisible(!chart);
}

// Returns true only when the store opened and the call ran to its end, so callers can stop on
// false without a message of their own. The store lives inside the try block and is destroyed
// before a box appears. A ClientStoreError is shown in its own words, anything else behind a
// general sentence.
bool ClientList::WithStore(const std::function<void(ClientStore&)>& call) {
  try {
    ClientStore store(DefaultClientStorePath());
    call(store);
    return true;
  } catch (const ClientStoreError& error) {
    services_.showError(this, QString::fromUtf8(error.what()));
  } catch (const std::exception& error) {
    services_.showError(this, QStringLiteral("Klientov sa nepodarilo prečítať ani uložiť: %1").arg(QString::fromUtf8(error.what())));
  }
  return false;
}

// The clients are read into a local first, so a failed read leaves the old kept_ in place, and the
// rows are still filled from it.
void ClientList::Reload() {
  std::vector<StoredClient> read;
  if (WithStore([&read](ClientStore& store) { read = store.List(); })) kept_ = std::move(read);
  Fill();
}

// The dialog is shown before Reload, so that a box about a failed read has a visible window under
// it. The note starts empty, while the last search stays and is selected, ready to be typed over.
void ClientList::OpenList() {
  const bool chartOnShow = onShow_().has_value();
  save->setEnabled(chartOnShow);
  note->setEnabled(chartOnShow);
  note->clear();
  show();
  raise();
  activateWindow();
  Reload();
  search->setFocus(Qt::OtherFocusReason);
  search->selectAll();
}

void ClientList::Fill() {
  const std::string query = FoldForSearch(search->text().toStdString());
  // These pointers lead into kept_, which must not change until the rows are built.
  std::vector<const StoredClient*> shown;
  for (const StoredClient& k : kept_) {
    if (MatchesQuery(SearchTextOf(k.client), query)) shown.push_back(&k);
  }
  QCollator slovak(QLocale(QLocale::Slovak, QLocale::Slovakia));
  const auto byName = [&slovak](const StoredClient* a, const StoredClient* b) {
    return slovak.compare(Q(a->client.name), Q(b->client.name)) < 0;
  };
  if (order->currentIndex() == 1) {
    std::stable_sort(shown.begin(), shown.end(), [&byName](const StoredClient* a, const StoredClient* b) {
      // The latest opening comes first and equal times fall back to the name: 300, 0 and 200 are
      // listed as 300, 200, 0.
      if (a->lastOpened != b->lastOpened) return a->lastOpened > b->lastOpened;
      return byName(a, b);
    });
  } else {
    std::stable_sort(shown.begin(), shown.end(), byName);
  }
  // Taken before the list is cleared, because Current reads the selected row. After a Reload that
  // no longer holds this client it finds nothing and the id stays 0.
  const std::int64_t current = Current() ? Current()->id : 0;
  list->clear();
  for (const StoredClient* k : shown) {
    const Client& c = k->client;
    auto* item = new QListWidgetItem(QStringLiteral("%1, %2").arg(Q(c.name), DateText(c)));
    QString said = QStringLiteral("%1, dátum narodenia %2").arg(Q(c.name), DateText(c));
    if (!c.note.empty()) said += QStringLiteral(", poznámka: %1").arg(Q(c.note));
    item->setData(Qt::AccessibleTextRole, said);
    if (!c.note.empty()) item->setToolTip(Q(c.note));
    // The row keeps the id and not its position in kept_, as sorting and filtering make the two
    // orders differ.
    item->setData(Qt::UserRole, QVariant::fromValue<qint64>(k->id));
    list->addItem(item);
    if (k->id == current) list->setCurrentItem(item);
  }
  // When the earlier choice was filtered out or removed, the first row takes its place, so a list
  // with rows has a current one for the buttons enabled below.
  if (!list->currentItem() && list->count() > 0) list->setCurrentRow(0);
  // With 3 of 12 clients matching this reads "3 z 12 klientov", and without a filter "12
  // klientov".
  count->setText(shown.size() == kept_.size()
                     ? CountText(kept_.size())
                     : QStringLiteral("%1 z %2").arg(shown.size()).arg(CountText(kept_.size())));
  openButton->setEnabled(list->count() > 0);
  edit->setEnabled(list->count() > 0);
  remove->setEnabled(list->count() > 0);
}

// An id that the search has filtered out is not among the rows, and the selection then stays as it
// was.
void ClientList::Select(std::int64_t id) {
  for (int r = 0; r < list->count(); ++r) {
    if (list->item(r)->data(Qt::UserRole).toLongLong() == id) list->setCurrentRow(r);
  }
}

// The pointer leads into kept_ and dies with the next successful Reload, so callers that go on to
// change anything copy the client first. It is null when no row is selected or the id is no longer
// kept.
const StoredClient* ClientList::Current() const {
  const QListWidgetItem* item = list->currentItem();
  if (!item) return nullptr;
  const qint64 id = item->data(Qt::UserRole).toLongLong();
  for (const StoredClient& k : kept_) {
    if (k.id == id) return &k;
  }
  return nullptr;
}

void ClientList::SaveShown() {
  const std::optional<ChartDate> shown = onShow_();
  if (!shown) return;
  // The store gets the client that CheckClient hands back, not the raw texts. A refusal ends here
  // with the note still in its field, so it can be corrected and saved again.
  const CheckedClient checked = CheckClient({shown->name.toStdString(), shown->day.toStdString(),
                                             shown->month.toStdString(), shown->year.toStdString(),
                                             note->text().toStdString()});
  if (!checked.client) {
    services_.showError(this, Q(checked.refusal));
    return;
  }
  std::int64_t id = 0;
  if (!WithStore([&](ClientStore& store) { id = store.Save(*checked.client); })) return;
  note->clear();
  // A search left standing could hide the client just saved, and Select finds only rows that are
  // listed.
  search->clear();
  Reload();
  Select(id);
}

void ClientList::OpenCurrent() {
  const StoredClient* current = Current();
  if (!current) return;
  const StoredClient chosen = *current;
  // The result is left aside on purpose of the flow: when the time of opening cannot be stored,
  // the failure is shown and the client still opens.
  WithStore([&chosen](ClientStore& store) { store.MarkOpened(chosen.id, QDateTime::currentSecsSinceEpoch()); });
  hide();
  open_(chosen.client);
}

// The changed client is checked as a saved one is; a refusal or a change
// that makes it another kept client is said in its box, and asked again.
void ClientList::EditCurrent() {
  const StoredClient* current = Current();
  if (!current) return;
  const StoredClient chosen = *current;
  ClientEditor editor(this);
  Client typed = chosen.client;
  for (;;) {
    const std::optional<Client> changed = editor.Edit(typed);
    if (!changed) return;
    // Keeping the typed texts lets the editor reopen with them after a refusal, rather than with
    // the stored client.
    typed = *changed;
    const CheckedClient checked = CheckClient(typed);
    if (!checked.client) {
      services_.showError(this, Q(checked.refusal));
      continue;
    }
    // A failure in the store leads back to the editor as well; the loop ends only with a stored
    // change or a cancel.
    if (!WithStore([&](ClientStore& store) { store.Update(chosen.id, *checked.client); })) continue;
    Reload();
    Select(chosen.id);
    list->setFocus(Qt::OtherFocusReason);
    return;
  }
}

void ClientList::RemoveCurrent() {
  const StoredClient* current = Current();
  if (!current) return;
  const StoredClient gone = *current;
  const int row = list->currentRow();
  if (!WithStore([&gone](ClientStore& store) { store.Remove(gone.id); })) return;
  // Remembered only once the store has let the client go. There is room for one: a second removal
  // replaces the first and starts the time again.
  removed_ = gone;
  undo->setText(QStringLiteral("Vrátiť (%1)").arg(Q(gone.client.name)));
  undo->show();
  undoTimer_->start(kUndoMilliseconds);
  Reload();
  // Fill has fallen back to the first row, so the selection is moved to where it was. Removing row
  // 4 of rows 0 to 4 leaves four rows, and min(4, 3) selects the new last one.
  if (list->count() > 0) list->setCurrentRow(std::min(row, list->count() - 1));
  list->setFocus(Qt::OtherFocusReason);
}

// The client is saved anew, so the id that Save returns is the one to select, not the one it had
// before. Its time of opening is put back too, which keeps its place in the order by last opening.
// If the store fails, removed_ stays and the button can be pressed again until the time is up.
void ClientList::UndoRemove() {
  if (!removed_) return;
  const StoredClient back = *removed_;
  std::int64_t id = 0;
  if (!WithStore([&](ClientStore& store) {
        id = store.Save(back.client);
        if (back.lastOpened != 0) store.MarkOpened(id, back.lastOpened);
      }))
    return;
  removed_.reset();
  undoTimer_->stop();
  undo->hide();
  Reload();
  Select(id);
  list->setFocus(Qt::OtherFocusReason);
}

namespace {

// A file's name in a message, as every text from outside is shown.
QString Shown(const QString& name) { return QString::fromStdString(ShownText(QFile::encodeName(name).toStdString())); }

// The format a client file's name asks for: .json JSON, anything else CSV.
ClientFileFormat FileFormatOf(const QString& name) {
  return ClientFileFormatOf(QFile::encodeName(name).toStdString()).value_or(ClientFileFormat::kCsv);
}

}  // namespace

void ClientList::ExportList() {
  const QString name = services_.askClientFile(this, true);
  if (name.isEmpty()) return;
  std::vector<Client> clients;
  // The export takes all of kept_, whatever the search is hiding, and in the order of kept_ rather
  // than that of the rows.
  for (const StoredClient& k : kept_) clients.push_back(k.client);
  // Both turning the clients into text and writing the file may throw, and either ends in the same
  // message.
  try {
    SaveUserFile(QFile::encodeName(name).toStdString(), QByteArray::fromStdString(WriteClients(clients, FileFormatOf(name))));
  } catch (const std::exception& error) {
    services_.showError(this, QStringLiteral("Klientov sa nepodarilo uložiť do súboru %1: %2")
                                  .arg(Shown(name), QString::fromUtf8(error.what())));
  }
}

void ClientList::ImportFile() {
  const QString name = services_.askClientFile(this, false);
  if (name.isEmpty()) return;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    services_.showError(this, QStringLiteral("Súbor %1 sa nepodarilo otvoriť: %2").arg(Shown(name), file.errorString()));
    return;
  }
  const QByteArray bytes = file.readAll();
  // The view points into bytes, which therefore has to outlive the call. A refusal of the file as
  // a whole ends the import before the store is opened, while refused rows are only reported and
  // the other clients go in.
  const ClientImport read =
      ReadClients(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), FileFormatOf(name));
  if (!read.fileRefusal.empty()) {
    services_.showError(this, QStringLiteral("%1: %2").arg(Shown(name), Q(read.fileRefusal)));
    return;
  }
  std::size_t added = 0;
  if (!WithStore([&](ClientStore& store) { added = store.Import(read.clients); })) return;
  // With 10 clients read, 7 of them added and 2 rows refused, the message counts 7 new, 3 already
  // listed and 2 refused; refused rows are not among the 10.
  QString said = QStringLiteral("%1: nových klientov %2, už v zozname %3, odmietnutých riadkov %4")
                     .arg(Shown(name))
                     .arg(added)
                     .arg(read.clients.size() - added)
                     .arg(read.refused.size());
  for (const RefusedRow& row : read.refused) said += QStringLiteral("\nriadok %1: %2").arg(row.line).arg(Q(row.reason));
  services_.showMessage(this, said, QStringLiteral("Klienti"));
  Reload();
}

// Returning true keeps the key from the watched widget and from the dialog behind it; false lets
// it go its usual way.
bool ClientList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (watched == list && key.key() == Qt::Key_Delete) {
    RemoveCurrent();
    return true;
  }
  // From the search, Enter opens the chosen client and the arrows choose one.
  if (watched == search) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
      OpenCurrent();
      return true;
    }
    if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) {
      // The list has this filter too, so the sent key passes through here once more with the list
      // as watched, falls through to false and moves the selection. The focus stays in the search.
      QApplication::sendEvent(list, event);
      return true;
    }
  }
  return false;
}

}  // namespace numchart
