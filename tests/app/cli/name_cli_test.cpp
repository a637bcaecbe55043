// A name through numchart-render as a user gives it: --name, batch lines with
// a name, and a refused name with its message and exit status.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "app/cli/render_process.h"

namespace numchart::test {
namespace {

// Starts the renderer as a separate process in the fixture's folder, then compares exit status,
// output streams and the files left behind. Each run ends in kNow, so the time of day cannot
// change a result. One name, Jana Nováková, is followed through the outputs, where it appears as
// typed, without its accents, or in bare capitals. The refusals for a single date and for a batch
// share one expected text.
class NameCli : public RenderCli {};

// Compared with the whole of standard error, so the closing newline counts. The quoted 5 comes
// from the test name Jana 5; another refused character needs another text here.
const QString kRefused =
    QStringLiteral("Meno nemôže obsahovať znak „5“. Meno môže obsahovať len písmená latinky (aj s diakritikou), "
                   "medzery, spojovníky a apostrofy.\n");

TEST_F(NameCli, ANameGoesOnTheChartIntoTheSheetTheReadingsAndTheText) {
  const Outcome o = Run(QStringList{"29.12.1975", "--name", "Jana Nováková", "--sheet", "s", "--draws", "d",
                                    "--readings", "r.json"} + kNow);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_TRUE(Read("s").startsWith("29.12.1975# JANA NOVAKOVA #\r\n!9(36)#\r\n@11#\r\n*3(8)#\r\n^7#\r\n&1(37)#\r\n"));
  EXPECT_TRUE(Read("d").contains("287\t446\tclBlack\tMeno:\n329\t446\tclBlack\tJana Novakova\n"));
  const QJsonObject readings = QJsonDocument::fromJson(Read("r.json")).object();
  // The typed form keeps the accents and letters holds capitals without them; the chart's texts
  // above drop the accents but keep the case.
  EXPECT_EQ(readings["name"].toObject()["typed"].toString(), QStringLiteral("Jana Nováková"));
  EXPECT_EQ(readings["name"].toObject()["letters"].toString(), QStringLiteral("JANA NOVAKOVA"));
  // The bracket holds the sum before it is reduced: 3+7 = 10, then 1+0 = 1.
  EXPECT_EQ(readings["slots"].toObject()["nameNumber"].toObject()["text"].toString(), QStringLiteral("1(37)"));
  const Outcome text = Run(QStringList{"29.12.1975", "--name", "Jana Nováková"} + kNow);
  EXPECT_TRUE(text.out.contains(QStringLiteral("Meno: Jana Nováková\nCislo mena: 1(37)\n").toUtf8()));
  const Outcome explained = Run(QStringList{"29.12.1975", "--name", "Jana Nováková", "--explain"} + kNow);
  EXPECT_TRUE(explained.out.contains(QStringLiteral("Cislo samohlasok: 7\n  samohlásky: a→A=1, a→A=1, o→O=6, á→A=1, "
                                                    "o→O=6, á→A=1\n  1+1+6+1+6+1 = 16\n  1+6 = 7\n").toUtf8()))
      << explained.out.toStdString();
}

// The vector outputs carry the name's texts as text: the SVG's elements at
// their places, the PDF page as poppler reads it back.
TEST_F(NameCli, TheSvgAndThePrintedPageShowTheNameAndItsNumbers) {
  ASSERT_EQ(Run(QStringList{"29.12.1975", "--name", "Jana Nováková", "-o", "c.svg"} + kNow).status, 0);
  const QByteArray svg = Read("c.svg");
  // The angle brackets pin an element's whole content, so a label and its number must stay
  // separate texts.
  for (const char* text : {">Meno:<", ">Jana Novakova<", ">Cislo mena:<", ">1(37)<", ">Cislo krstneho mena:<"}) {
    EXPECT_TRUE(svg.contains(text)) << text;
  }
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  // The skip leaves the test here, so the SVG checks stand first and still count without the tool.
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  ASSERT_EQ(Run(QStringList{"29.12.1975", "--name", "Jana Nováková", "-o", "c.pdf"} + kNow).status, 0);
  QProcess p;
  p.start(pdftotext, {"-layout", Path("c.pdf"), "-"});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString page = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* text : {"Meno: Jana Novakova", "Cislo mena:", "1(37)", "Cislo samohlasok:", "Cislo spoluhlasok:",
                           "Cislo krstneho mena:"}) {
    EXPECT_TRUE(page.contains(QLatin1String(text))) << text << "\n" << page.toStdString();
  }
}

TEST_F(NameCli, ARefusedNameSaysWhyExitsTwoAndWritesNothing) {
  const Outcome o = Run(QStringList{"29.12.1975", "--name", "Jana 5", "-o", "c.png", "--sheet", "s", "--readings",
                                    "r.json"} + kNow);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(QString::fromUtf8(o.err), kRefused);
  // Three outputs were asked for, so an empty folder means the name is refused before any of them
  // is written.
  EXPECT_EQ(Files(), QStringList{});
  // One letter over the limit, and all plain letters, so that length is the only reason to refuse.
  const Outcome tooLong = Run(QStringList{"29.12.1975", "--name", QString(39, QLatin1Char('A'))} + kNow);
  EXPECT_EQ(tooLong.status, 2);
  EXPECT_EQ(QString::fromUtf8(tooLong.err), QStringLiteral("Meno môže mať najviac 38 znakov.\n"));
  EXPECT_EQ(tooLong.out, QByteArray());
}

TEST_F(NameCli, BatchLinesWithANameAreNamedByItAndARefusedOneHasNoFile) {
  const QByteArray lines = QStringLiteral("29.12.1975 Jana Nováková\nAnna-Mária O’Neill 1.1.2000\n5.3.1980\n"
                                          "29.12.1975 Jana 5\n").toUtf8();
  const Outcome o = Run(QStringList{"--batch", "-", "-d", "out", "--format", "png", "-q"} + kNow, lines);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(QString::fromUtf8(o.err), QStringLiteral("numchart-render: line 4: ") + kRefused);
  // Spaces and hyphens of a name become hyphens and the curly apostrophe of O’Neill disappears.
  // The refused fourth line does not take away the files of the three before it.
  EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files, QDir::Name),
            (QStringList{"0001_29-12-1975_Jana-Novakova.png", "0002_1-1-2000_Anna-Maria-ONeill.png", "0003_5-3-1980.png"}));
  // Only the first line goes in, without the refused one, so this run ends with status 0.
  const Outcome json = Run(QStringList{"--batch", "-", "-d", "json", "--format", "json", "-q"} + kNow, lines.left(lines.indexOf('\n') + 1));
  EXPECT_EQ(json.status, 0);
  const QJsonObject readings = QJsonDocument::fromJson(Read("json/0001_29-12-1975_Jana-Novakova.json")).object();
  EXPECT_EQ(readings["name"].toObject()["typed"].toString(), QStringLiteral("Jana Nováková"));
  EXPECT_EQ(readings["slots"].toObject()["firstNameNumber"].toObject()["text"].toString(), QStringLiteral("8"));
}

}  // namespace
}  // namespace numchart::test
