// numchart-render as a user runs it: a real process in its own folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "app/cli/render_process.h"
#include "app/version.h"

using numchart::test::kNow;
using numchart::test::Outcome;
using numchart::test::RenderCli;

TEST_F(RenderCli, WritesJpegPngSheetAndDraws) {
  const Outcome o = Run(QStringList{"29", "12", "1975", "-o", "chart.jpg", "--sheet", "sheet.txt", "--draws",
                                    "draws.tsv"} + kNow);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const QByteArray jpeg = Read("chart.jpg");
  // The length is checked first so that an empty or cut-off file stops the test before its bytes
  // are examined.
  ASSERT_GE(jpeg.size(), 4);
  EXPECT_EQ(jpeg.left(2), QByteArray("\xFF\xD8", 2));
  // FF C0 marks a baseline frame and FF C2 a progressive one. Inside the coded picture data an FF
  // byte is followed by 00 or a restart marker, so these pairs cannot turn up there by chance.
  EXPECT_TRUE(jpeg.contains(QByteArray("\xFF\xC0", 2))) << "baseline frame";
  EXPECT_FALSE(jpeg.contains(QByteArray("\xFF\xC2", 2))) << "no progressive frame";
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(jpeg, "JPEG"));
  EXPECT_EQ(decoded.size(), QSize(640, 480));

  // The digits 2+9+1+2+1+9+7+5 add up to 36, and 3+6 to 9, which the sheet writes as 9(36).
  EXPECT_TRUE(Read("sheet.txt").startsWith("29.12.1975# A B #\r\n!9(36)#\r\n@11#"));
  const QByteArray draws = Read("draws.tsv");
  EXPECT_TRUE(draws.startsWith("144\t1\tclWindowText\t29.12.1975\n")) << draws.left(80).toStdString();
  EXPECT_TRUE(draws.contains("215\t30\tclBlack\t11-Nevyvazenost\n"));
  // No scratch file stays behind.
  EXPECT_EQ(Files(), (QStringList{"chart.jpg", "draws.tsv", "sheet.txt"}));

  // The PNG run comes after the list of files was checked, since it adds chart.png to the same
  // folder.
  ASSERT_EQ(Run(QStringList{"29", "12", "1975", "-o", "chart.png"} + kNow).status, 0);
  QImage png;
  ASSERT_TRUE(png.loadFromData(Read("chart.png"), "PNG"));
  EXPECT_EQ(png.size(), QSize(640, 480));
}

TEST_F(RenderCli, DashWritesToStandardOutput) {
  const Outcome o = Run(QStringList{"1", "1", "2000", "--sheet", "-"} + kNow);
  ASSERT_EQ(o.status, 0);
  // Here the digits 1+1+2+0+0+0 add up to 4, a single digit already, so no sum in parentheses
  // follows as in 9(36).
  EXPECT_TRUE(o.out.startsWith("1.1.2000# A B #\r\n!4#\r\n")) << o.out.left(40).toStdString();
  // A dash has no extension to choose a format by, and the picture comes out as JPEG.
  const Outcome img = Run(QStringList{"1", "1", "2000", "-o", "-"} + kNow);
  ASSERT_EQ(img.status, 0);
  QImage decoded;
  EXPECT_TRUE(decoded.loadFromData(img.out, "JPEG"));
}

TEST_F(RenderCli, RejectedDateGivesItsMessagesAndStillWritesOutputs) {
  const Outcome o = Run(QStringList{"32", "13", "1975", "-o", "chart.png"} + kNow);
  EXPECT_EQ(o.status, 2);
  // The whole of standard error is compared: the month's message comes before the day's, and
  // nothing else may be printed.
  EXPECT_EQ(o.err, "Chybne zadany mesiac!\nChybne zadany den!\n");
  EXPECT_FALSE(Read("chart.png").isEmpty());
  // A day past the end of its month goes the way of day 0; 29 February only in a leap year.
  const struct {
    QStringList date;
    int status;
  } days[] = {
      {{"0", "5", "1975"}, 2},  {{"31", "2", "1999"}, 2}, {{"30", "2", "2000"}, 2}, {{"29", "2", "2001"}, 2},
      {{"31", "4", "1975"}, 2}, {{"31", "11", "1975"}, 2}, {{"29", "2", "2000"}, 0}, {{"30", "4", "1975"}, 0},
  };
  // 2000 is a leap year, so its 29 February passes and its 30 February does not; 2001 is not one,
  // so its 29 February is refused. Each month here is valid, so the day's message must stand
  // alone.
  for (const auto& c : days) {
    const Outcome day = Run(c.date + kNow);
    EXPECT_EQ(day.status, c.status) << c.date.join('.').toStdString();
    EXPECT_EQ(day.err, c.status == 2 ? "Chybne zadany den!\n" : "") << c.date.join('.').toStdString();
  }
}

TEST_F(RenderCli, UsageErrors) {
  // In turn: a field missing, a day of three digits, an unknown option, and a --now that is not a
  // date and time.
  for (const QStringList& args : {QStringList{"1", "2"}, QStringList{"123", "1", "2000"}, QStringList{"--bogus"},
                                  QStringList{"1", "2", "3", "--now", "noon"}}) {
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, 64) << args.join(' ').toStdString();
    EXPECT_TRUE(o.err.contains("Usage:")) << args.join(' ').toStdString();
  }
  // Help that was asked for goes to standard output with status 0, while the errors above put the
  // usage text on standard error.
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains("--batch"));
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QStringLiteral("numchart-render %1\n%2").arg(numchart::Version, numchart::VersionNotice).toUtf8());
}

// A whole date as one argument is the chart of its three fields, and a
// run that names no output shows the readings as the window's Ctrl+C copies them.
TEST_F(RenderCli, AWholeDateWithoutOutputsPrintsTheReadings) {
  // This run is the reference: each spelling of the date below must print exactly the same bytes.
  const Outcome fields = Run(QStringList{"29", "12", "1975"} + kNow);
  ASSERT_EQ(fields.status, 0) << fields.err.toStdString();
  EXPECT_TRUE(fields.out.startsWith("Zadany datum: 29.12.1975\n")) << fields.out.left(80).toStdString();
  EXPECT_TRUE(fields.out.contains("\nKarmicky sucet: 9(36)\n")) << fields.out.toStdString();
  EXPECT_TRUE(fields.out.endsWith('\n'));
  EXPECT_EQ(fields.err, "");
  EXPECT_EQ(Files(), QStringList());
  // The second spelling has spaces inside one argument, and the last puts the year first, so
  // 1975-12-29 must still be read as day 29 of month 12.
  for (const char* whole : {"29.12.1975", "29. 12. 1975", "29/12/1975", "1975-12-29"}) {
    const Outcome o = Run(QStringList{whole} + kNow);
    EXPECT_EQ(o.status, 0) << whole;
    EXPECT_EQ(o.out, fields.out) << whole;
  }
  // A rejected date still shows its readings, after its messages.
  const Outcome rejected = Run(QStringList{"31.4.1975"} + kNow);
  EXPECT_EQ(rejected.status, 2);
  EXPECT_EQ(rejected.err, "Chybne zadany den!\n");
  EXPECT_TRUE(rejected.out.startsWith("Zadany datum: 31.4.1975\n")) << rejected.out.left(80).toStdString();
  // Any output named: nothing on standard output.
  const Outcome sheet = Run(QStringList{"29.12.1975", "--sheet", "sheet.txt"} + kNow);
  EXPECT_EQ(sheet.status, 0);
  EXPECT_EQ(sheet.out, "");
  EXPECT_TRUE(Read("sheet.txt").startsWith("29.12.1975# A B #")) << Read("sheet.txt").left(40).toStdString();
}

TEST_F(RenderCli, AnExtensionItDoesNotWriteIsAUsageErrorAndNoExtensionIsJpeg) {
  for (const char* name : {"chart.webp", "chart.gif", "chart.bmp"}) {
    const Outcome o = Run(QStringList{"29.12.1975", "-o", name} + kNow);
    EXPECT_EQ(o.status, 64) << name;
    EXPECT_TRUE(o.err.contains("-o writes .jpg (or .jpeg), .png, .pdf or .svg")) << o.err.toStdString();
    EXPECT_EQ(o.out, "") << name;
  }
  // The name is refused before anything is written, so neither a picture nor a scratch file may be
  // there.
  EXPECT_EQ(Files(), QStringList());
  const Outcome plain = Run(QStringList{"29.12.1975", "-o", "chart"} + kNow);
  ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
  QImage decoded;
  // Naming the format makes Qt decode the bytes as JPEG only, so a picture of another kind would
  // fail here.
  EXPECT_TRUE(decoded.loadFromData(Read("chart"), "JPEG"));
  EXPECT_EQ(decoded.size(), QSize(640, 480));
}

TEST_F(RenderCli, InputOutputErrorLeavesNoOutputBehind) {
  // An output folder that does not exist.
  const Outcome o = Run(QStringList{"1", "1", "2000", "-o", "missing/chart.jpg", "--sheet", "sheet.txt"} + kNow);
  EXPECT_EQ(o.status, 1);
  EXPECT_TRUE(o.err.contains("missing/chart.jpg")) << o.err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("missing/chart.jpg")));

  // A scratch file that is a link: the run fails before any output is written.
  ASSERT_TRUE(QFile::link("/etc/hostname", Path("os.123")));
  const Outcome link = Run(QStringList{"1", "1", "2000", "-o", "chart.jpg"} + kNow);
  EXPECT_EQ(link.status, 1);
  EXPECT_TRUE(link.err.contains("os.123")) << link.err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("chart.jpg")));
}

TEST_F(RenderCli, BatchRendersEveryDateAndReportsBadLines) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("in"));
  QFile list(Path("in/dates.txt"));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("# birthdays\n29 12 1975\n\n5.12.1975\nnot a date\n32 1 2000\n");
  // Closing the file writes out what Qt has buffered; the program, a separate process, could
  // otherwise find the list empty.
  list.close();
  const Outcome o = Run(QStringList{"--batch", "in/dates.txt", "-d", "out", "--format", "png"} + kNow);
  // The list holds both an unreadable line and a refused date; the unreadable line's 65 wins over
  // the refused date's 2.
  EXPECT_EQ(o.status, 65) << o.err.toStdString();
  EXPECT_TRUE(o.err.contains("line 5")) << o.err.toStdString();
  EXPECT_TRUE(o.err.contains("line 6: Chybne zadany den!")) << o.err.toStdString();
  const QStringList made = QDir(Path("out")).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(made, (QStringList{"0002_29-12-1975.png", "0004_5-12-1975.png", "0006_32-1-2000.png"}));
  QImage first;
  EXPECT_TRUE(first.load(Path("out/0002_29-12-1975.png")));

  // Dates from standard input, a progress line for a long list.
  QByteArray many;
  // The days run from 1 to 28 and repeat: i = 27 gives 28 and i = 28 gives 1. The same date comes
  // up several times, yet 120 files are expected because each name starts with its line number.
  for (int i = 1; i <= 120; ++i) many += QByteArray::number(i % 28 + 1) + " 3 1990\n";
  const Outcome b = Run(QStringList{"--batch", "-", "-d", "many"} + kNow, many);
  EXPECT_EQ(b.status, 0) << b.err.toStdString();
  EXPECT_EQ(QDir(Path("many")).entryList(QDir::Files).size(), 120);
  EXPECT_TRUE(b.err.contains("120/120 charts")) << b.err.toStdString();
}

// An empty name or a scale without a pixel is a usage error of one sentence;
// no scale that draws a picture, however small, lets Qt warn on the way.
TEST_F(RenderCli, EmptyNamesAndScalesBelowAPixelAreUsageErrorsAndSmallScalesDrawQuietly) {
  const struct {
    QStringList args;
    const char* sentence;
  } usage[] = {
      {{"-o", ""}, "--output needs a name, not an empty text"},
      {{"--sheet", ""}, "--sheet needs a name, not an empty text"},
      {{"--draws", ""}, "--draws needs a name, not an empty text"},
      {{"-o", "c.png", "--scale", "0.001"}, "--scale 0.001 gives a picture smaller than 1 by 1 pixel"},
  };
  for (const auto& c : usage) {
    const Outcome o = Run(QStringList{"29", "12", "1975"} + c.args + kNow);
    EXPECT_EQ(o.status, 64) << c.sentence;
    // Usage must follow right after the sentence, so a second message or a Qt warning between them
    // would fail the test.
    EXPECT_TRUE(o.err.startsWith(QByteArray("numchart-render: ") + c.sentence + "\nUsage: ")) << o.err.toStdString();
    EXPECT_TRUE(Files().isEmpty());
  }
  const Outcome batch = Run({"--batch", "", "-d", "out"});
  EXPECT_EQ(batch.status, 64);
  EXPECT_TRUE(batch.err.startsWith("numchart-render: --batch needs a name, not an empty text\n")) << batch.err.toStdString();
  const Outcome folder = Run({"--batch", "-", "--output-dir", ""});
  EXPECT_EQ(folder.status, 64);

  const struct {
    const char* scale;
    QSize size;
  } drawn[] = {{"0.0011", {1, 1}}, {"0.003", {2, 1}}, {"0.05", {32, 24}}, {"0.5", {320, 240}}, {"2.5", {1600, 1200}}};
  for (const auto& c : drawn) {
    const Outcome o = Run(QStringList{"29", "12", "1975", "-o", "tiny.png", "--scale", c.scale} + kNow);
    EXPECT_EQ(o.status, 0) << c.scale;
    // Qt prints its warnings on standard error by default, so an empty stream shows that none was
    // raised.
    EXPECT_EQ(o.err, "") << c.scale;
    EXPECT_EQ(QImage::fromData(Read("tiny.png"), "PNG").size(), c.size) << c.scale;
    const Outcome jpeg = Run(QStringList{"29", "12", "1975", "-o", "tiny.jpg", "--scale", c.scale} + kNow);
    EXPECT_EQ(jpeg.status, 0) << c.scale;
    EXPECT_EQ(jpeg.err, "") << c.scale;
  }
}
