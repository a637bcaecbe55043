// The floor of numchart's start: a Qt Widgets window of the same size with a
// 640 by 480 picture where the chart stands. The picture has a black rule
// where the chart background has its header rule, so that the same probe
// sees it painted.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(667, 541);  // 683 by 579 with a usual frame, as numchart
  window.move(235, 99);
  QImage picture(640, 480, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawLine(0, 23, 403, 23);
  painter.end();
  QLabel label(&window);
  label.setGeometry(16, 8, 640, 480);
  label.setPixmap(QPixmap::fromImage(picture));
  window.show();
  return app.exec();
}
