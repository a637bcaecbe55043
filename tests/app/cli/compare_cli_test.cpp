// numchart-render --compare as a user runs it: two people in any output,
// each chart as that person's alone, the shared readings marked, and the
// refusals naming the person they belong to.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <nlohmann/json.hpp>

#include "app/cli/render_process.h"
#include "chart/chart_layout.h"

namespace numchart::test {
namespace {

// A person is one argument: the date, a blank, then the name, which may itself contain blanks.
const QString kJana = QStringLiteral("29.12.1975 Jana Nováková");
const QString kPeter = QStringLiteral("5.3.1980 Peter Kováč");

// Runs an outside program and returns its standard output. Failures are recorded with EXPECT, so
// the caller still gets whatever was printed; waitForFinished also returns false when the program
// could not be started.
QByteArray Tool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  EXPECT_TRUE(p.waitForFinished(60000)) << tool.toStdString();
  EXPECT_EQ(p.exitCode(), 0) << tool.toStdString() << ": " << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

// One chart's elements inside an SVG document of numchart: after the face,
// up to the document's end.
QByteArray ChartBody(const QByteArray& svg) {
  // The 9 skips the marker itself: eight characters of the closing tag and the line end.
  const qsizetype start = svg.indexOf("</style>\n") + 9;
  return svg.mid(start, svg.lastIndexOf("</svg>\n") - start);
}

class CompareCli : public RenderCli {};

// Draws the pair and then each person alone, and looks for the elements of each lone chart, byte
// for byte, inside the pair's document.
TEST_F(CompareCli, TheSvgHoldsEachChartAsThatPersonsAlone) {
  const Outcome pair = Run(QStringList{"--compare", kJana, kPeter, "-o", "pair.svg"} + kNow);
  ASSERT_EQ(pair.status, 0) << pair.err.toStdString();
  const Outcome jana = Run(QStringList{"29.12.1975", "--name", "Jana Nováková", "-o", "jana.svg"} + kNow);
  const Outcome peter = Run(QStringList{"5.3.1980", "--name", "Peter Kováč", "-o", "peter.svg"} + kNow);
  ASSERT_EQ(jana.status, 0) << jana.err.toStdString();
  ASSERT_EQ(peter.status, 0) << peter.err.toStdString();
  const QByteArray svg = Read("pair.svg");
  const QByteArray left = ChartBody(Read("jana.svg")), right = ChartBody(Read("peter.svg"));
  // A nearly empty body would be found in any document, and the searches below would prove
  // nothing.
  ASSERT_GT(left.size(), 1000);
  const qsizetype atLeft = svg.indexOf(left);
  EXPECT_GE(atLeft, 0);
  // Searching from the end of the left chart shows that the right one follows it without overlap.
  // A miss gives -1 and fails as well.
  EXPECT_GT(svg.indexOf(right, atLeft + left.size()), atLeft);
  EXPECT_TRUE(svg.contains(QStringLiteral(">Jana Nováková, 29.12.1975</text>").toUtf8()));
  EXPECT_TRUE(svg.contains(QStringLiteral(">Peter Kováč, 5.3.1980</text>").toUtf8()));
  EXPECT_TRUE(svg.contains(QStringLiteral(">Zhodné: ").toUtf8()));
  EXPECT_TRUE(svg.contains("<rect class=\"shared\""));
}

TEST_F(CompareCli, ThePdfIsOneLandscapePageWithBothPeople) {
  // The page size and text are read with outside tools, so the test is skipped, not failed, where
  // they are not installed.
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty()) {
    GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) are not installed";
  }
  const Outcome o = Run(QStringList{"--compare", kJana, kPeter, "-o", "pair.pdf"} + kNow);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const QString info = QString::fromUtf8(Tool("pdfinfo", {Path("pair.pdf")}));
  // The line end in the pattern matters: without it, 10 or more pages would match too.
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\\n"))) << info.toStdString();
  const QRegularExpressionMatch size = QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+)").match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape";
  const QString text = QString::fromUtf8(Tool("pdftotext", {Path("pair.pdf"), "-"}));
  for (const char* expected : {"Jana Nováková, 29.12.1975", "Peter Kováč, 5.3.1980", "Zhodné:", "Karmicky sucet:"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

// The marks: where a reading is shared, the picture shows the mark's
// outline colour; the same place on a pair that shares nothing there does not.
TEST_F(CompareCli, ThePictureMarksOnlyWhatIsShared) {
  // Jana compared with herself shares her readings, so the mark must appear; the pair with Peter
  // is the counterexample.
  const Outcome same = Run(QStringList{"--compare", kJana, kJana, "-o", "same.png"} + kNow);
  const Outcome apart = Run(QStringList{"--compare", kJana, kPeter, "-o", "apart.png", "--readings", "apart.json"} + kNow);
  ASSERT_EQ(same.status, 0) << same.err.toStdString();
  ASSERT_EQ(apart.status, 0) << apart.err.toStdString();
  const QImage a(Path("same.png")), b(Path("apart.png"));
  // Equal sizes make one pixel position mean the same place in both pictures.
  ASSERT_EQ(a.size(), QSize(1300, 536));
  ASSERT_EQ(b.size(), QSize(1300, 536));
  const auto json = nlohmann::json::parse(Read("apart.json").toStdString());
  // The premise of the test: if these two people shared the karmic sum, a mark would rightly stand
  // there and the zero expected below would be wrong.
  ASSERT_EQ(json["people"][0]["slots"]["karmicSum"]["shared"], false);
  // The outline runs 2 units left of the slot's text, on the right chart
  // (640 + 20 units in, under the 28 units of the titles).
  const SlotPlace& place = PlaceOf(Slot::KarmicSum);
  const int x = kChartWidth + 20 + place.x - 2;
  // Counts the bluish pixels in a strip 16 rows high and 3 columns wide around the expected line,
  // at most 48. The extra column on either side allows for a line that does not fall exactly on x.
  const auto outlined = [&](const QImage& image) {
    int blue = 0;
    for (int y = 28 + place.y - 2; y < 28 + place.y + 14; ++y) {
      for (int dx = -1; dx <= 1; ++dx) {
        const QColor c = image.pixelColor(x + dx, y);
        // Pure black (0, 0, 0) and red (255, 0, 0) have no more blue than red, so neither counts;
        // the margin of 40 also leaves out faint tints.
        blue += c.blue() > c.red() + 40 ? 1 : 0;  // the outline's dark blue, not the chart's black or red
      }
    }
    return blue;
  };
  const int sameMarks = outlined(a), apartMarks = outlined(b);
  // One full column gives only 16, so more than 20 requires the mark to cover parts of at least
  // two columns.
  EXPECT_GT(sameMarks, 20);
  EXPECT_EQ(apartMarks, 0);
}

TEST_F(CompareCli, TextReadingsAndRefusalsNameThePerson) {
  const Outcome text = Run(QStringList{"--compare", kJana, kJana} + kNow);
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  EXPECT_TRUE(text.out.startsWith(QStringLiteral("Zhodné: ").toUtf8())) << text.out.toStdString();
  // With the same person on both sides no line may be labelled as different; the tab ties the
  // check to the label.
  EXPECT_FALSE(text.out.contains("rozdielne\t"));

  struct Case {
    QStringList args;
    int status;
    const char* message;
  };
  // Status 2 is for a person whose date or name is refused, and the message says whether it is the
  // first or the second; status 64 is for a wrong command line. April has 30 days, and 1900 was no
  // leap year, so both dates do not exist.
  const Case cases[] = {
      {{"--compare", kJana, "31.4.2000"}, 2, "druhá osoba: Chybne zadany den!"},
      {{"--compare", "29.2.1900 Ema", kPeter}, 2, "prvá osoba: Chybne zadany den!"},
      {{"--compare", "29.12.1975 Jana7", kPeter}, 2, "prvá osoba: "},
      {{"--compare", kJana, "Peter"}, 64, "person 2 is no date"},
      {{"--compare", kJana}, 64, "two people, got 1"},
      {{"--compare", kJana, kPeter, "--batch", "x"}, 64, "--compare takes no --batch"},
      {{"--compare", kJana, kPeter, "-o", "x.gif"}, 64, "-o writes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Outcome o = Run(c.args + kNow);
    EXPECT_EQ(o.status, c.status);
    EXPECT_TRUE(QString::fromUtf8(o.err).contains(QString::fromUtf8(c.message))) << o.err.toStdString();
  }
}

}  // namespace
}  // namespace numchart::test
