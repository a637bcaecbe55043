// numchart-render's vector outputs as a user gets them: the PDF page read
// back with poppler's tools, the SVG parsed, the larger pictures decoded.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cmath>

#include "app/cli/render_process.h"
#include "app/export/chart_page.h"
#include "chart/background.h"
#include "chart/chart_svg.h"

namespace numchart::test {
namespace {

// Every text of a --draws file that shows ink, and every background label.
QStringList ChartTexts(const QByteArray& drawsTsv) {
  QStringList texts;
  for (const QByteArray& line : drawsTsv.split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() == 4 && !fields[3].trimmed().isEmpty()) texts << QString::fromUtf8(fields[3]);
  }
  for (const BackgroundLabel& label : BackgroundLabels()) texts << QString::fromLatin1(label.text);
  return texts;
}

// Output of a poppler tool.
QByteArray Poppler(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  EXPECT_TRUE(p.waitForFinished(60000)) << tool.toStdString();
  EXPECT_EQ(p.exitCode(), 0) << tool.toStdString() << ": " << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

// Root-mean-square difference of the grey levels (0 to 1) of two pictures of
// the chart, both brought down to 320 by 240 first: what a reader sees of a
// chart, not how each glyph is rasterised.
double ChartDifference(const QImage& a, const QImage& b) {
  const auto grey = [](const QImage& image) {
    return image.scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
  };
  const QImage ga = grey(a), gb = grey(b);
  double sum = 0;
  for (int y = 0; y < ga.height(); ++y) {
    for (int x = 0; x < ga.width(); ++x) {
      const double d = (ga.constScanLine(y)[x] - gb.constScanLine(y)[x]) / 255.0;
      sum += d * d;
    }
  }
  return std::sqrt(sum / (ga.width() * ga.height()));
}

// The vector chart against the 640 by 480 picture: the same chart measures
// 0.04 to 0.06 (the vector glyphs are a little heavier than the hinted
// ones), another date on the same background 0.085 or more.
constexpr double kSameChart = 0.07;

class VectorOutputs : public RenderCli {
 protected:
  QImage Raster(const QStringList& date) {
    EXPECT_EQ(Run(date + QStringList{"-o", "raster.png"} + kNow).status, 0);
    return QImage(Path("raster.png"));
  }
};

// The PDF read back: a skip where poppler-utils is not installed, on a CTest
// line of its own (qt_tests_with_poppler), so that it is never a pass.
class VectorOutputsWithPoppler : public VectorOutputs {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " (poppler-utils) is not installed";
    }
  }
};

const QStringList kDate{"29", "12", "1975"};

TEST_F(VectorOutputsWithPoppler, PdfIsThePrintedPageWithTextAndVectorsOnly) {
  const Outcome o = Run(kDate + QStringList{"-o", "chart.pdf", "--draws", "draws.tsv"} + kNow);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  ASSERT_TRUE(Read("chart.pdf").startsWith("%PDF-"));
  const QByteArray info = Poppler("pdfinfo", {Path("chart.pdf")});
  EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

  const QString text = QString::fromUtf8(Poppler("pdftotext", {Path("chart.pdf"), "-"}));
  for (const QString& t : ChartTexts(Read("draws.tsv"))) EXPECT_TRUE(text.contains(t.trimmed())) << t.toStdString();

  // pdfimages lists its two heading lines and no image.
  const QByteArray images = Poppler("pdfimages", {"-list", Path("chart.pdf")});
  EXPECT_EQ(images.trimmed().split('\n').size(), 2) << images.toStdString();

  // At 300 dpi the rectangle of the print rule holds the chart.
  Poppler("pdftoppm", {"-r", "300", "-png", "-singlefile", Path("chart.pdf"), Path("page")});
  const QImage page(Path("page.png"));
  ASSERT_EQ(page.width(), 2480);
  // A4 is 3507.9 dots high: the writer's page has 3508, poppler rounds up.
  const QRect rect = PrintRect(2480, 3508);
  EXPECT_EQ(rect, QRect(QPoint(150, 150), QPoint(2329, 1603)));
  const double difference = ChartDifference(page.copy(rect), Raster(kDate));
  EXPECT_LT(difference, kSameChart);
  // Nothing outside the rectangle.
  const QImage outside = page.copy(0, rect.bottom() + 2, page.width(), page.height() - rect.bottom() - 2);
  EXPECT_TRUE(outside.convertToFormat(QImage::Format_Grayscale8).allGray());
  int ink = 0;
  const QImage greyOutside = outside.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < greyOutside.height(); ++y)
    for (int x = 0; x < greyOutside.width(); ++x) ink += greyOutside.constScanLine(y)[x] < 250;
  EXPECT_EQ(ink, 0);
}

TEST_F(VectorOutputsWithPoppler, PageSizeChoosesThePage) {
  const struct { const char* size; const char* pdfinfo; } cases[] = {
      {"A4", "(A4)"}, {"letter", "(letter)"}, {"A5", "(A5)"}};
  for (const auto& c : cases) {
    const Outcome o = Run(kDate + QStringList{"-o", "chart.pdf", "--page-size", c.size} + kNow);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QByteArray info = Poppler("pdfinfo", {Path("chart.pdf")});
    EXPECT_TRUE(info.contains(c.pdfinfo)) << c.size << ": " << info.toStdString();
  }
}

// The draws of a --draws file, as the renderer recorded them.
std::vector<DrawnText> DrawsOf(const QByteArray& drawsTsv) {
  std::vector<DrawnText> draws;
  for (const QByteArray& line : drawsTsv.split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 4) continue;
    FontColour colour = FontColour::Black;
    for (FontColour c : {FontColour::WindowText, FontColour::Red, FontColour::Black}) {
      if (fields[2] == FontColourName(c)) colour = c;
    }
    draws.push_back({fields[0].toInt(), fields[1].toInt(), colour, fields[3].toStdString()});
  }
  return draws;
}

TEST_F(VectorOutputs, SvgIsTheChartWithEveryTextAsTextAndItsFaceInside) {
  const Outcome o = Run(kDate + QStringList{"-o", "chart.svg", "--draws", "draws.tsv"} + kNow);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const QByteArray bytes = Read("chart.svg");
  // The writer of every platform: the same bytes from the same draws.
  EXPECT_EQ(bytes.toStdString(), ChartSvg(DrawsOf(Read("draws.tsv"))));
  EXPECT_LE(bytes.size(), 40 * 1024);
  QXmlStreamReader svg(bytes);
  QStringList texts;
  QString viewBox, width, height;
  while (!svg.atEnd()) {
    if (svg.readNext() != QXmlStreamReader::StartElement) continue;
    if (svg.name() == QLatin1String("svg")) {
      viewBox = svg.attributes().value("viewBox").toString();
      width = svg.attributes().value("width").toString();
      height = svg.attributes().value("height").toString();
    }
    if (svg.name() == QLatin1String("text")) texts << svg.readElementText();
  }
  ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  EXPECT_EQ(viewBox, "0 0 640 480");
  EXPECT_EQ(width, "640");
  EXPECT_EQ(height, "480");
  for (const QString& t : ChartTexts(Read("draws.tsv"))) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
  EXPECT_TRUE(bytes.contains("@font-face{font-family:'numchart-mono';font-weight:bold;src:url(data:font/woff2;base64,"));
}

// Root-mean-square difference of two pictures' grey levels (0 to 1), both
// blurred by a pixel so that the measure sees the chart and not how each
// renderer draws a glyph; as ImageMagick measures it.
double BlurredDifference(const QString& a, const QString& b) {
  const auto grey = [](const QString& in, const QString& out) {
    QProcess p;
    p.start("convert", {in, "-colorspace", "Gray", "-blur", "0x1", out});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  };
  grey(a, a + ".grey.png");
  grey(b, b + ".grey.png");
  QProcess compare;
  compare.start("compare", {"-metric", "RMSE", a + ".grey.png", b + ".grey.png", "null:"});
  EXPECT_TRUE(compare.waitForFinished(60000));
  // "1234.5 (0.0188)": the share in parentheses.
  static const QRegularExpression share(QStringLiteral("\\(([0-9.e-]+)\\)"));
  const QString said = QString::fromUtf8(compare.readAllStandardError());
  const QRegularExpressionMatch m = share.match(said);
  EXPECT_TRUE(m.hasMatch()) << said.toStdString();
  return m.hasMatch() ? m.captured(1).toDouble() : 1.0;
}

// What a viewer shows of the SVG, drawn by librsvg at 640 by 480, is the
// chart: the same date measures about 0.03, another date on the same
// background 0.06 or more.
TEST_F(VectorOutputs, SvgDrawnByAViewerIsTheChart) {
  for (const char* tool : {"rsvg-convert", "convert", "compare"}) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  }
  ASSERT_EQ(Run(kDate + QStringList{"-o", "chart.svg"} + kNow).status, 0);
  ASSERT_EQ(Run(QStringList{"5", "3", "1980", "-o", "other.svg"} + kNow).status, 0);
  Raster(kDate);
  for (const char* name : {"chart", "other"}) {
    QProcess rsvg;
    rsvg.start("rsvg-convert", {"-w", "640", "-h", "480", "-b", "white", "-o", Path(QString(name) + ".png"),
                                Path(QString(name) + ".svg")});
    ASSERT_TRUE(rsvg.waitForFinished(60000));
    ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    EXPECT_EQ(QImage(Path(QString(name) + ".png")).size(), QSize(640, 480));
  }
  const double same = BlurredDifference(Path("chart.png"), Path("raster.png"));
  const double other = BlurredDifference(Path("other.png"), Path("raster.png"));
  EXPECT_LE(same, 0.12);
  EXPECT_GT(other, same * 1.5) << "the measure tells another date from this one (same " << same << ")";
  RecordProperty("rmse", std::to_string(same));
}

TEST_F(VectorOutputs, ScaleDrawsLargerPicturesAndOneKeepsTheBytes) {
  ASSERT_EQ(Run(kDate + QStringList{"-o", "plain.png"} + kNow).status, 0);
  ASSERT_EQ(Run(kDate + QStringList{"-o", "one.png", "--scale", "1"} + kNow).status, 0);
  EXPECT_EQ(Read("one.png"), Read("plain.png"));
  ASSERT_EQ(Run(kDate + QStringList{"-o", "plain.jpg"} + kNow).status, 0);
  ASSERT_EQ(Run(kDate + QStringList{"-o", "one.jpg", "--scale", "1.0"} + kNow).status, 0);
  EXPECT_EQ(Read("one.jpg"), Read("plain.jpg"));

  const QImage raster(Path("plain.png"));
  const struct { const char* scale; const char* name; QSize size; } cases[] = {
      {"2", "two.png", QSize(1280, 960)}, {"3", "three.jpg", QSize(1920, 1440)}, {"1.5", "half.png", QSize(960, 720)},
      {"8", "eight.png", QSize(5120, 3840)}};
  for (const auto& c : cases) {
    const Outcome o = Run(kDate + QStringList{"-o", c.name, "--scale", c.scale} + kNow);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QImage picture(Path(c.name));
    EXPECT_EQ(picture.size(), c.size) << c.scale;
    EXPECT_LT(ChartDifference(picture, raster), kSameChart) << c.scale;
  }
  // The measure tells another date from this one.
  ASSERT_EQ(Run(QStringList{"5", "3", "1980", "-o", "other.png", "--scale", "2"} + kNow).status, 0);
  EXPECT_GT(ChartDifference(QImage(Path("other.png")), raster), kSameChart);
}

// A list of two dates for --batch.
void WriteDates(const QString& file) {
  QFile list(file);
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("29 12 1975\n5.3.1980\n");
}

TEST_F(VectorOutputs, BatchWritesPdfAndSvgAndScaledPictures) {
  WriteDates(Path("dates.txt"));
  for (const char* format : {"pdf", "svg"}) {
    const Outcome o = Run(QStringList{"--batch", "dates.txt", "-d", "out", "--format", format, "-q"} + kNow);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
  }
  EXPECT_TRUE(Read("out/0001_29-12-1975.pdf").startsWith("%PDF-"));
  EXPECT_TRUE(Read("out/0002_5-3-1980.svg").contains("<svg"));
  ASSERT_EQ(Run(QStringList{"--batch", "dates.txt", "-d", "big", "--format", "png", "--scale", "2", "-q"} + kNow).status, 0);
  EXPECT_EQ(QImage(Path("big/0002_5-3-1980.png")).size(), QSize(1280, 960));
}

TEST_F(VectorOutputsWithPoppler, BatchTakesThePageSize) {
  WriteDates(Path("dates.txt"));
  ASSERT_EQ(Run(QStringList{"--batch", "dates.txt", "-d", "letter", "--format", "pdf", "--page-size", "Letter", "-q"} + kNow).status, 0);
  for (const char* name : {"letter/0001_29-12-1975.pdf", "letter/0002_5-3-1980.pdf"}) {
    const QByteArray info = Poppler("pdfinfo", {Path(name)});
    EXPECT_TRUE(info.contains("(letter)")) << name << ": " << info.toStdString();
  }
}

TEST_F(VectorOutputs, BadScaleAndPageSizeAreUsageErrors) {
  const struct { QStringList args; const char* says; } cases[] = {
      {{"-o", "c.png", "--scale", "0"}, "--scale is a number above 0 and at most 8, not '0'"},
      {{"-o", "c.png", "--scale", "-1"}, "--scale is a number above 0 and at most 8, not '-1'"},
      {{"-o", "c.png", "--scale", "9"}, "--scale is a number above 0 and at most 8, not '9'"},
      {{"-o", "c.png", "--scale", "abc"}, "--scale is a number above 0 and at most 8, not 'abc'"},
      {{"-o", "c.png", "--scale", "nan"}, "--scale is a number above 0 and at most 8, not 'nan'"},
      {{"-o", "c.pdf", "--page-size", "B7"}, "--page-size is A4, Letter or A5, not 'B7'"},
      {{"-o", "c.pdf", "--scale", "2"}, "--scale applies to a PNG or JPEG output"},
      {{"-o", "c.svg", "--scale", "2"}, "--scale applies to a PNG or JPEG output"},
      {{"--scale", "2"}, "--scale applies to a PNG or JPEG output"},
      {{"-o", "c.png", "--page-size", "A4"}, "--page-size applies to a PDF output"},
      {{"-o", "c.png", "--scale", "2", "--scale", "3"}, "given more than once"},
  };
  for (const auto& c : cases) {
    const Outcome o = Run(kDate + c.args + kNow);
    EXPECT_EQ(o.status, 64) << c.args.join(' ').toStdString();
    EXPECT_TRUE(o.err.contains(c.says)) << o.err.toStdString();
    EXPECT_TRUE(o.err.contains("Usage:")) << o.err.toStdString();
  }
  EXPECT_TRUE(Files().isEmpty()) << Files().join(' ').toStdString();
  const Outcome batch = Run({"--batch", "-", "-d", "out", "--format", "svg", "--page-size", "A5"});
  EXPECT_EQ(batch.status, 64);
  EXPECT_TRUE(batch.err.contains("--page-size applies to a PDF output")) << batch.err.toStdString();
}

TEST_F(VectorOutputs, UnwritablePdfOrSvgIsAnInputOutputErrorAndLeavesNoFile) {
  // A folder that does not exist, and a name taken by a folder.
  for (const char* taken : {"taken.pdf", "taken.svg"}) ASSERT_TRUE(QDir(dir_.path()).mkdir(taken));
  for (const char* name : {"missing/chart.pdf", "missing/chart.svg", "taken.pdf", "taken.svg"}) {
    const Outcome o = Run(kDate + QStringList{"-o", name} + kNow);
    EXPECT_EQ(o.status, 1) << name;
    EXPECT_TRUE(o.err.contains(name)) << o.err.toStdString();
  }
  EXPECT_FALSE(QDir(Path("missing")).exists());
  EXPECT_TRUE(QFileInfo(Path("taken.pdf")).isDir());
  EXPECT_EQ(Files(), QStringList());  // no temporary file either
}

}  // namespace
}  // namespace numchart::test
