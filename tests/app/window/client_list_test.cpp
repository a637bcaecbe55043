// "Klienti" in the window: the person on show saved and saved again, found
// by a search without diacritics or case and by date, sorted in Slovak
// order and by the last opened, removed and brought back, and opened by
// Enter; a foreign file where the store stands is named in the error box.
// Every test keeps its clients in a real SQLite file of its own.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/store/client_store.h"
#include "app/window/client_editor.h"
#include "app/window/client_list.h"
#include "app/window/window_test_registry.h"
#include "form_fixture.h"

namespace numchart::test {

namespace {

// XDG_DATA_HOME in a folder of the test's own while it lasts.
class DataHome {
 public:
  DataHome() : before_(qgetenv("XDG_DATA_HOME")), had_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
  }
  ~DataHome() {
    if (had_) qputenv("XDG_DATA_HOME", before_);
    else qunsetenv("XDG_DATA_HOME");
  }
  QString storePath() const { return dir_.filePath(QStringLiteral("numchart/klienti.sqlite")); }

 private:
  QTemporaryDir dir_;
  QByteArray before_;
  bool had_;
};

// The name typed over the name field, then the date, Enter after each.
void ShowChart(FormFixture& fx, const QString& name, const QString& day, const QString& month, const QString& year) {
  auto* field = fx.form->findChild<QLineEdit*>(QStringLiteral("NameField"));
  field->setFocus(Qt::TabFocusReason);
  TypeText(field, name);
  fx.runWithEnter(day, month, year);
  fx.seeTheChart();
}

QStringList Rows(const ClientList& list) {
  QStringList rows;
  for (int r = 0; r < list.list->count(); ++r) rows << list.list->item(r)->text();
  return rows;
}

std::vector<Client> Kept(const DataHome& home) {
  ClientStore store(home.storePath().toStdString());
  std::vector<Client> clients;
  for (const StoredClient& k : store.List()) clients.push_back(k.client);
  return clients;
}

}  // namespace

class ClientListTest : public QObject {
  Q_OBJECT

 private slots:
  // "Exportovať…" writes the list as the shell's --clients-export does (a
  // note a spreadsheet would run kept as text); "Importovať…" takes a file's
  // good rows, says each refused one by its line, and doubles nobody.
  void exportAndImportThroughTheClientsRules() {
    DataHome home;
    QTemporaryDir files;
    QStringList answers;
    FormFixture fx([&answers](FormServices& services) {
      services.askClientFile = [&answers](QWidget*, bool) { return answers.isEmpty() ? QString() : answers.takeFirst(); };
    });
    ClientList* clients = fx.form->Clients();
    ShowChart(fx, QStringLiteral("Eva Malá"), "3", "4", "1990");
    clients->OpenList();
    TypeText(clients->note, QStringLiteral("=1+1"));
    clients->SaveShown();
    answers << files.filePath(QStringLiteral("klienti.csv"));
    clients->ExportList();
    QFile written(files.filePath(QStringLiteral("klienti.csv")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()),
             QStringLiteral("meno,den,mesiac,rok,poznamka\r\nEva Malá,3,4,1990,'=1+1\r\n"));
    QFile incoming(files.filePath(QStringLiteral("dalsi.csv")));
    QVERIFY(incoming.open(QIODevice::WriteOnly));
    incoming.write(QStringLiteral("meno,den,mesiac,rok,poznamka\r\neva mala,3,4,1990,\r\nJán Kráľ,31,4,2000,\r\nIda Nová,5,6,1970,x\r\n").toUtf8());
    incoming.close();
    answers << incoming.fileName();
    clients->ImportFile();
    QCOMPARE(fx.recorded.messages.size(), 1);
    const QString said = fx.recorded.messages[0].first;
    QVERIFY2(said.contains(QStringLiteral("nových klientov 1, už v zozname 1, odmietnutých riadkov 1")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("riadok 3: ")), qPrintable(said));
    // The same client again: the newer name as written, the kept note where the file has none.
    QCOMPARE(Rows(*clients), (QStringList{QStringLiteral("eva mala, 3.4.1990"), QStringLiteral("Ida Nová, 5.6.1970")}));
    QCOMPARE(QString::fromStdString(Kept(home)[0].note), QStringLiteral("=1+1"));
    clients->hide();
  }

  // "Upraviť": the name, the date and the note changed by keys in the
  // editor; a refused change is said and asked again with what was typed.
  void editTheNameTheDateAndTheNote() {
    DataHome home;
    FormFixture fx;
    ClientList* clients = fx.form->Clients();
    ShowChart(fx, QStringLiteral("Eva Malá"), "3", "4", "1990");
    clients->OpenList();
    clients->SaveShown();
    QCOMPARE(Kept(home).size(), std::size_t(1));
    QStringList keptAtSecondAsk;
    WhenDialogOpens<ClientEditor>([&](ClientEditor& editor) {
      QCOMPARE(editor.name->text(), QStringLiteral("Eva Malá"));
      QTest::keyClick(editor.name, Qt::Key_A, Qt::ControlModifier);
      TypeText(editor.name, QStringLiteral("Eva Veľká"));
      editor.day->selectAll();
      QTest::keyClicks(editor.day, "31");
      editor.note->selectAll();
      TypeText(editor.note, QStringLiteral("druhá návšteva"));
      QTest::keyClick(editor.note, Qt::Key_Return);
      // 31.4. is no date: said, and the editor back with what was typed.
      WhenDialogOpens<ClientEditor>([&](ClientEditor& again) {
        for (QLineEdit* f : {again.name, again.day, again.note}) keptAtSecondAsk << f->text();
        again.day->setText(QStringLiteral("30"));
        again.accept();
      });
    });
    clients->EditCurrent();
    QCOMPARE(fx.recorded.errors.size(), 1);
    QCOMPARE(keptAtSecondAsk, (QStringList{QStringLiteral("Eva Veľká"), "31", QStringLiteral("druhá návšteva")}));
    const std::vector<Client> kept = Kept(home);
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(kept[0].name), QStringLiteral("Eva Veľká"));
    QCOMPARE(QString::fromStdString(kept[0].day), QStringLiteral("30"));
    QCOMPARE(QString::fromStdString(kept[0].note), QStringLiteral("druhá návšteva"));
    QCOMPARE(Rows(*clients), (QStringList{QStringLiteral("Eva Veľká, 30.4.1990")}));
    clients->hide();
  }

  void saveUpdateSearchSortRemoveAndOpen() {
    DataHome home;
    FormFixture fx;
    ClientList* clients = fx.form->Clients();
    ShowChart(fx, QStringLiteral("Ľudovít Štúr"), "28", "10", "1815");
    QVERIFY(clients->chartButton->isVisible());
    QVERIFY(!clients->dateButton->isVisible());
    clients->chartButton->click();
    QVERIFY(clients->isVisible());
    QCOMPARE(clients->count->text(), QStringLiteral("0 klientov"));
    QVERIFY(!QFile::exists(home.storePath()));  // nothing kept until asked

    // Saved with a note, then saved again: one client, the new note.
    for (const QString& noteText : {QStringLiteral("prvá návšteva"), QStringLiteral("druhá")}) {
      clients->note->setFocus(Qt::TabFocusReason);
      TypeText(clients->note, noteText);
      QTest::keyClick(clients->note, Qt::Key_Return);
      QCOMPARE(Rows(*clients), QStringList{QStringLiteral("Ľudovít Štúr, 28.10.1815")});
      QCOMPARE(clients->count->text(), QStringLiteral("1 klient"));
      const std::vector<Client> kept = Kept(home);
      QCOMPARE(kept.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(kept[0].note), noteText);
    }
    QCOMPARE(clients->list->item(0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Ľudovít Štúr, dátum narodenia 28.10.1815, poznámka: druhá"));
    QVERIFY(!clients->list->accessibleName().isEmpty());

    {
      ClientStore store(home.storePath().toStdString());
      for (const char* name : {"Ida", "Chrapko", "Čaba", "Hana", "Cyril"}) store.Save({name, "5", "3", "1980", ""});
    }
    clients->OpenList();
    QCOMPARE(clients->count->text(), QStringLiteral("6 klientov"));
    // Slovak order: "č" after "c", "ch" after "h".
    QCOMPARE(Rows(*clients), (QStringList{"Cyril, 5.3.1980", "Čaba, 5.3.1980", "Hana, 5.3.1980", "Chrapko, 5.3.1980",
                                          "Ida, 5.3.1980", QStringLiteral("Ľudovít Štúr, 28.10.1815")}));

    struct Search {
      QString typed;
      QStringList found;
      QString count;
    };
    const QString stur = QStringLiteral("Ľudovít Štúr, 28.10.1815");
    const Search searches[] = {
        {"stur", {stur}, QStringLiteral("1 z 6 klientov")},
        {QStringLiteral("ŠTÚR"), {stur}, QStringLiteral("1 z 6 klientov")},
        {"LUDOVIT stur", {stur}, QStringLiteral("1 z 6 klientov")},
        {"28.10.1815", {stur}, QStringLiteral("1 z 6 klientov")},
        {"1815", {stur}, QStringLiteral("1 z 6 klientov")},
        {"5.3", {"Cyril, 5.3.1980", "Čaba, 5.3.1980", "Hana, 5.3.1980", "Chrapko, 5.3.1980", "Ida, 5.3.1980"},
         QStringLiteral("5 z 6 klientov")},
        {"caba", {QStringLiteral("Čaba, 5.3.1980")}, QStringLiteral("1 z 6 klientov")},
        {"nikto", {}, QStringLiteral("0 z 6 klientov")},
    };
    for (const Search& s : searches) {
      QTest::keyClick(clients->search, Qt::Key_A, Qt::ControlModifier);  // over what the search holds
      TypeText(clients->search, s.typed);
      QCOMPARE(Rows(*clients), s.found);
      QCOMPARE(clients->count->text(), s.count);
    }
    QTest::keyClick(clients->search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(clients->search, Qt::Key_Backspace);
    QCOMPARE(clients->list->count(), 6);

    // The last opened first, then the rest by name.
    {
      ClientStore store(home.storePath().toStdString());
      for (const StoredClient& k : store.List()) {
        if (k.client.name == "Ida") store.MarkOpened(k.id, 200);
        if (k.client.name == "Hana") store.MarkOpened(k.id, 100);
      }
    }
    clients->OpenList();
    clients->order->setCurrentIndex(1);
    QCOMPARE(Rows(*clients), (QStringList{"Ida, 5.3.1980", "Hana, 5.3.1980", "Cyril, 5.3.1980", "Čaba, 5.3.1980",
                                          "Chrapko, 5.3.1980", stur}));

    // Delete removes the chosen client; "Vrátiť" brings it back, its last opening too.
    clients->list->setFocus(Qt::TabFocusReason);
    clients->list->setCurrentRow(0);
    QTest::keyClick(clients->list, Qt::Key_Delete);
    QCOMPARE(Kept(home).size(), std::size_t{5});
    QCOMPARE(Rows(*clients).first(), QStringLiteral("Hana, 5.3.1980"));
    QVERIFY(clients->undo->isVisible());
    clients->undo->click();
    QCOMPARE(Kept(home).size(), std::size_t{6});
    QCOMPARE(Rows(*clients).first(), QStringLiteral("Ida, 5.3.1980"));
    QVERIFY(!clients->undo->isVisible());

    // Enter in the search opens the client found: its fields, its name, its chart.
    fx.form->NovyClick();
    QVERIFY(!clients->chartButton->isVisible());
    clients->dateButton->click();
    // The desktop makes the list the active window; offscreen, the test does.
    QApplication::setActiveWindow(clients);
    QVERIFY(QTest::qWaitForWindowActive(clients));
    QVERIFY(!clients->save->isEnabled());  // no chart on show
    QCOMPARE(QApplication::focusWidget(), clients->search);
    TypeText(clients->search, "stur");
    QTest::keyClick(clients->search, Qt::Key_Return);
    QVERIFY(!clients->isVisible());
    QCOMPARE(ShownRow(*fx.form), std::optional<Row>(Row::Chart));
    QCOMPARE(fx.form->Input1->text(), QStringLiteral("28"));
    QCOMPARE(fx.form->Input2->text(), QStringLiteral("10"));
    QCOMPARE(fx.form->Input3->text(), QStringLiteral("1815"));
    QCOMPARE(fx.form->findChild<QLineEdit*>(QStringLiteral("NameField"))->text(), QStringLiteral("Ľudovít Štúr"));
    QVERIFY(fx.recorded.errors.isEmpty());
    ClientStore store(home.storePath().toStdString());
    for (const StoredClient& k : store.List()) {
      if (k.client.name != "Ida" && k.client.name != "Hana") QCOMPARE(k.lastOpened != 0, k.client.name == "Ľudovít Štúr");
    }
  }

  void aForeignFileIsNamedAndLeftAsItWas() {
    DataHome home;
    QVERIFY(QDir().mkpath(QFileInfo(home.storePath()).path()));
    const QByteArray foreign("toto nie je databáza klientov\n");
    {
      QFile file(home.storePath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(foreign);
    }
    FormFixture fx;
    ShowChart(fx, QStringLiteral("Ema"), "5", "3", "1980");
    fx.form->Clients()->chartButton->click();
    QCOMPARE(fx.recorded.errors.size(), 1);
    QVERIFY2(fx.recorded.errors[0].contains(home.storePath()), qPrintable(fx.recorded.errors[0]));
    fx.form->Clients()->save->click();
    QCOMPARE(fx.recorded.errors.size(), 2);
    QVERIFY2(fx.recorded.errors[1].contains(home.storePath()), qPrintable(fx.recorded.errors[1]));
    QCOMPARE(fx.form->Clients()->list->count(), 0);
    QFile file(home.storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), foreign);
  }
};

NUMCHART_WINDOW_TEST(ClientListTest);

}  // namespace numchart::test

#include "client_list_test.moc"
