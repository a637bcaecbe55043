// The floor of one numchart-render invocation to PNG: the offscreen
// platform, one text in the chart's font on a 640 by 480 image, saved as PNG.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) return 64;
  QImage image(640, 480, QImage::Format_RGB32);
  image.fill(Qt::white);
  QFont font(QStringLiteral("Courier New"));
  font.setBold(true);
  font.setPixelSize(12);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(144, 11, QStringLiteral("29.12.1975"));
  painter.end();
  return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
