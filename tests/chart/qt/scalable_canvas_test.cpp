#include "chart/qt/scalable_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "chart/label_font.h"
#include "chart/qt/qimage_canvas.h"

namespace numchart {
namespace {

// Where a picture holds ink (darker than mid grey) inside a rectangle.
QRect InkBox(const QImage& image, const QRect& within) {
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// A picture of the chart at sx by sy times its units, with one thing drawn
// on it through the canvas.
template <typename Draw>
QImage Drawn(double sx, double sy, QColor ground, Draw draw) {
  QImage image(static_cast<int>(640 * sx), static_cast<int>(480 * sy), QImage::Format_RGB32);
  image.fill(ground);
  QPainter painter(&image);
  {
    ScalableCanvas canvas(painter, QRectF(image.rect()));
    draw(canvas);
  }
  return image;
}

TEST(ScalableCanvasTest, TextFillsTheCellOfThePictureScaledAndInkStaysInside) {
  struct Case { double sx, sy; int x, y; const char* text; FontColour colour; };
  const Case cases[] = {{2, 2, 215, 30, "2,9-pondelok-Neptun,Mesiac", FontColour::Black},
                        {3, 3, 405, 1, "12:00:00", FontColour::Red},
                        {4, 2, 30, 302, "1. od r. 2002 - 27 r.: 5(14)", FontColour::WindowText}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QImage image = Drawn(c.sx, c.sy, Qt::black, [&](ScalableCanvas& canvas) {
      canvas.SetFontColour(c.colour);
      canvas.TextOut(c.x, c.y, c.text);
    });
    const int width = ChartTextWidth(QString::fromLatin1(c.text));
    const QRect cell(int(c.x * c.sx), int(c.y * c.sy), int(width * c.sx), int(ChartCellHeight() * c.sy));
    // The cell is white at its corners, the picture black just outside it.
    for (const QPoint p : {cell.topLeft(), cell.bottomRight()}) EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(cell.left() - 1, cell.top()), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(cell.right() + 1, cell.bottom()), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(cell.left(), cell.bottom() + 1), qRgb(0, 0, 0));
    // Ink of the pen colour, within the cell, over nearly all its width: the
    // face is narrowed to the picture's pitch, not wider or narrower.
    const QImage inside = image.copy(cell);
    QRect ink;
    bool pen = false;
    for (int y = 0; y < inside.height(); ++y) {
      for (int x = 0; x < inside.width(); ++x) {
        const QRgb p = inside.pixel(x, y);
        if (p != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
        if (qAbs(qRed(p) - ToQColor(c.colour).red()) < 40 && qGreen(p) < 40) pen = true;
      }
    }
    EXPECT_TRUE(pen);
    EXPECT_GT(ink.width(), cell.width() * 0.9);
    EXPECT_GT(ink.top(), 0);  // the cell holds the space above the capitals
    // The first character, a digit, stands on the base line.
    const QRect digit = InkBox(inside, QRect(0, 0, int(7 * c.sx), inside.height()));
    EXPECT_NEAR(digit.bottom() + 1, ChartAscent() * c.sy, c.sy + 1);
  }
}

TEST(ScalableCanvasTest, LinesAreOneUnitWideInEachDirection) {
  // Twice as wide as high: vertical lines two pixels wide, horizontal ones one.
  const QImage image = Drawn(2, 1, Qt::white, [](ScalableCanvas& canvas) {
    canvas.Line(0, 23, 403, 23);
    canvas.Line(465, 183, 465, 279);
  });
  EXPECT_EQ(InkBox(image, QRect(0, 10, 1280, 30)), QRect(QPoint(0, 23), QPoint(807, 23)));
  EXPECT_EQ(InkBox(image, QRect(900, 150, 100, 160)), QRect(QPoint(930, 183), QPoint(931, 279)));
}

TEST(ScalableCanvasTest, LabelsKeepTheLabelFaceMeasurements) {
  // "Uroven" at 4 times: the first capital's left edge at x, capitals from y
  // down kLabelCapHeight, six characters kLabelPitch apart.
  const QImage image = Drawn(4, 4, Qt::white, [](ScalableCanvas& canvas) { canvas.Label(287, 303, "Uroven"); });
  const QRect ink = InkBox(image, QRect(270 * 4, 295 * 4, 80 * 4, 20 * 4));
  EXPECT_NEAR(ink.left(), 287 * 4, 2);
  EXPECT_NEAR(ink.top(), 303 * 4, 2);
  EXPECT_NEAR(ink.bottom() + 1, (303 + kLabelCapHeight) * 4, 2);
  EXPECT_LE(ink.right(), (287 + 6 * kLabelPitch) * 4);
  EXPECT_GT(ink.right(), (287 + 5 * kLabelPitch) * 4);
}

TEST(ScalableCanvasTest, EmblemHasBothHalvesAndTheirDotsWhereThePictureHasThem) {
  const QImage image = Drawn(4, 4, Qt::white, [](ScalableCanvas& canvas) { canvas.Emblem(609, 0, 31); });
  const auto at = [&](double x, double y) { return qGray(image.pixel(int(x * 4), int(y * 4))); };
  // Cell centres of the 640 by 480 emblem.
  EXPECT_LT(at(612.5, 22.5), 60);   // black half, lower left
  EXPECT_GT(at(635.5, 8.5), 200);   // white half, upper right
  EXPECT_GT(at(617.5, 15.5), 200);  // white dot in the black half
  EXPECT_LT(at(631.5, 15.5), 60);   // black dot in the white half
  EXPECT_LT(at(624.5, 0.5), 60);    // outline at the top
  EXPECT_GT(at(609.5, 0.5), 200);   // outside the circle
  EXPECT_EQ(InkBox(image, QRect(600 * 4, 0, 40 * 4, 40 * 4)), QRect(609 * 4, 0, 31 * 4, 31 * 4));
}

}  // namespace
}  // namespace numchart
