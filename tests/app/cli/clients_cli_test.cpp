// numchart-render --clients-list, --clients-export and --clients-import as a
// user runs them, on a real database in a data folder of the test's own.
#include <gtest/gtest.h>

#include <QFile>

#include "app/cli/render_process.h"

namespace numchart::test {
namespace {

// Points XDG_DATA_HOME at a folder of the test's own for the length of each test, so that the runs
// keep their client list there, and puts the variable back afterwards.
class ClientsCli : public RenderCli {
 protected:
  void SetUp() override {
    saved_ = qgetenv("XDG_DATA_HOME");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so whether it
    // was set is kept separately; TearDown needs this to choose between restoring and unsetting.
    hadData_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", Path("data").toUtf8());
  }
  void TearDown() override { hadData_ ? qputenv("XDG_DATA_HOME", saved_) : qunsetenv("XDG_DATA_HOME"); }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    // A failed ASSERT leaves only this helper, not the test that called it; the failure is still
    // recorded. The file is closed when f goes out of scope, so the bytes are on disk before the
    // next Run.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QString Database() const { return Path("data/numchart/klienti.sqlite"); }

 private:
  QByteArray saved_;
  bool hadData_ = false;
};

const QByteArray kHeader = "meno,den,mesiac,rok,poznamka\r\n";

// Follows one list through import, repeated import, listing and each export form, then through a
// second, empty data folder, and expects the same list at the end.
TEST_F(ClientsCli, ImportsListsAndExportsTheSameList) {
  // Nothing is made before the first import.
  Outcome empty = Run({"--clients-list"});
  EXPECT_EQ(empty.status, 0) << empty.err.toStdString();
  EXPECT_EQ(empty.out, "");
  EXPECT_FALSE(QFile::exists(Path("data")));

  // The rows are out of order, and several carry a case: day "05" comes back as 5, doubled quotes
  // inside a quoted field become single ones, and the apostrophe before "=1+1" belongs to the CSV
  // form only. The listing and the JSON show the note without it, and the CSV export writes it
  // again.
  Write("klienti.csv", kHeader + "Čierna Zuzana,1,2,1990,\r\nIvan Štúr,29,10,1815,\"básnik, \"\"buditeľ\"\"\"\r\n"
                                 "Cyril Hruška,05,03,1980,'=1+1\r\nchalupa Peter,7,7,2007,\r\nHruška Ján,1,1,2000,\r\n");
  Outcome imported = Run({"--clients-import", "klienti.csv"});
  EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
  EXPECT_TRUE(QFile::exists(Database()));
  // The same file again doubles nobody.
  EXPECT_EQ(Run({"--clients-import", "klienti.csv"}).status, 0);

  // Slovak order: Č after C, Ch after H, case aside.
  const Outcome listed = Run({"--clients-list"});
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(QString::fromUtf8(listed.out),
            QStringLiteral("Cyril Hruška\t5.3.1980\t=1+1\n"
                           "Čierna Zuzana\t1.2.1990\t\n"
                           "Hruška Ján\t1.1.2000\t\n"
                           "chalupa Peter\t7.7.2007\t\n"
                           "Ivan Štúr\t29.10.1815\tbásnik, \"buditeľ\"\n"));

  // The name "-" sends the export to standard output, in the CSV form.
  for (const char* file : {"out.csv", "out.json", "-"}) {
    const Outcome exported = Run({"--clients-export", file});
    ASSERT_EQ(exported.status, 0) << file << exported.err.toStdString();
    const QByteArray bytes = QString(file) == "-" ? exported.out : Read(file);
    if (QString(file) != "out.json") {
      EXPECT_TRUE(bytes.startsWith(kHeader)) << file;
      EXPECT_TRUE(bytes.contains("Cyril Hruška,5,3,1980,'=1+1\r\n")) << file << bytes.toStdString();
    } else {
      EXPECT_TRUE(bytes.contains(R"({"meno":"Cyril Hruška","den":"5","mesiac":"3","rok":"1980","poznamka":"=1+1"})"))
          << bytes.toStdString();
    }
  }
  // Exported and imported into another computer's list: the same list.
  const QByteArray exported = Run({"--clients-export", "-"}).out;
  // From here on the runs see a data folder without a list, so whatever they export can only have
  // come from round.json. TearDown still restores the value saved in SetUp.
  qputenv("XDG_DATA_HOME", Path("other").toUtf8());
  Write("round.json", Read("out.json"));
  EXPECT_EQ(Run({"--clients-import", "round.json"}).status, 0);
  EXPECT_EQ(Run({"--clients-export", "-"}).out, exported);
  EXPECT_EQ(Run({"--clients-list"}).out, listed.out);
}

TEST_F(ClientsCli, ImportsTheGoodRowsAndNamesTheRefusedOnes) {
  const Outcome partly = Run({"--clients-import", "-"}, kHeader + "Eva Malá,31,2,2000,\r\nJana Nováková,5,3,1980,\r\n"
                                                                  "Eva,1,1\r\n");
  EXPECT_EQ(partly.status, 65);
  EXPECT_TRUE(partly.err.contains("numchart-render: -: riadok 2: ten mesiac nemá toľko dní\n")) << partly.err.toStdString();
  EXPECT_TRUE(partly.err.contains("numchart-render: -: riadok 4: chýba pole rok\n")) << partly.err.toStdString();
  EXPECT_EQ(Run({"--clients-list"}).out, "Jana Nováková\t5.3.1980\t\n");

  // A header with other columns refuses the whole file, and the list stays as the first import
  // left it.
  Write("zoznam.csv", "meno;datum\r\nEva;1.1.2000\r\n");
  const Outcome wrong = Run({"--clients-import", "zoznam.csv"});
  EXPECT_EQ(wrong.status, 65);
  EXPECT_TRUE(wrong.err.contains("zoznam.csv: Súbor nie je zoznam klientov")) << wrong.err.toStdString();
  EXPECT_EQ(Run({"--clients-list"}).out, "Jana Nováková\t5.3.1980\t\n");
}

TEST_F(ClientsCli, NamesADatabaseThatIsNotItsOwnAndLeavesIt) {
  // QFile does not create folders, so the path must exist before Write can place the foreign file
  // there.
  QDir().mkpath(Path("data/numchart"));
  const QByteArray foreign = "this is not a database\n";
  Write("data/numchart/klienti.sqlite", foreign);
  Write("klienti.csv", kHeader + "Jana Nováková,5,3,1980,\r\n");
  for (const QStringList& args : {QStringList{"--clients-list"}, QStringList{"--clients-import", "klienti.csv"},
                                  QStringList{"--clients-export", "-"}}) {
    const Outcome refused = Run(args);
    EXPECT_EQ(refused.status, 1) << args.join(' ').toStdString();
    EXPECT_TRUE(refused.err.contains(Database().toUtf8() + " nie je databáza numchart")) << refused.err.toStdString();
    EXPECT_EQ(refused.out, "");
  }
  // Compared after all three commands, import included: none of them may have replaced or altered
  // the file.
  EXPECT_EQ(Read("data/numchart/klienti.sqlite"), foreign);
}

// The exported list as a batch: one chart per client, named after the
// client, each the chart of that person; a refused row named by its line.
TEST_F(ClientsCli, DrawsOneChartPerClientOfAnExportedList) {
  Write("klienti.csv", kHeader + "Jana Nováková,29,12,1975,\r\nEva,31,2,2000,\r\n\"Ľudovít Štúr\",29,10,1815,básnik\r\n");
  const Outcome svg = Run(QStringList{"--batch", "klienti.csv", "--format", "svg", "--output-dir", "svg", "--quiet"} + kNow);
  EXPECT_EQ(svg.status, 65) << svg.err.toStdString();
  EXPECT_EQ(svg.err, "numchart-render: line 3: ten mesiac nemá toľko dní\n");
  EXPECT_EQ(QDir(Path("svg")).entryList(QDir::Files, QDir::Name),
            (QStringList{"0002_29-12-1975_Jana-Novakova.svg", "0004_29-10-1815_Ludovit-Stur.svg"}));
  // Both this run and the SVG batch are given kNow, which lets the two pictures be compared byte
  // for byte.
  const Outcome one = Run(QStringList{"29", "12", "1975", "--name", "Jana Nováková", "-o", "one.svg"} + kNow);
  ASSERT_EQ(one.status, 0) << one.err.toStdString();
  EXPECT_EQ(Read("svg/0002_29-12-1975_Jana-Novakova.svg"), Read("one.svg"));
  const Outcome pdf = Run({"--batch", "klienti.csv", "--format", "pdf", "--output-dir", "pdf", "--quiet"});
  EXPECT_EQ(pdf.status, 65);
  EXPECT_TRUE(Read("pdf/0004_29-10-1815_Ludovit-Stur.pdf").startsWith("%PDF-"));
}

TEST_F(ClientsCli, RefusesWhatIsNoClientsCommand) {
  // Each case is a usage error with status 64: two commands at once, a date or another option
  // beside a command, an unknown file ending, and an empty file name.
  const struct {
    QStringList args;
    const char* error;
  } cases[] = {
      {{"--clients-list", "--clients-export", "a.csv"}, "go one at a time"},
      {{"--clients-list", "29.12.1975"}, "take no date"},
      {{"--clients-export", "a.csv", "--quiet"}, "no other option"},
      {{"--clients-import", "a.txt"}, "a client file is .csv, .json or -, not 'a.txt'"},
      {{"--clients-export", ""}, "--clients-export needs a name"},
  };
  for (const auto& c : cases) {
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.status, 64) << c.args.join(' ').toStdString();
    EXPECT_TRUE(o.err.contains(c.error)) << o.err.toStdString();
  }
  // A refused command must stop before it touches the data, so not even the folder may exist after
  // all the cases.
  EXPECT_FALSE(QFile::exists(Path("data")));
}

}  // namespace
}  // namespace numchart::test
