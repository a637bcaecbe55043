// The floor of numchart's start: a Qt Widgets window of the same size with a
// 640 by 480 picture where the chart stands, and the same controls with
// their texts in the same fonts (the label, the three fields and the
// buttons), so that the floor pays for the same font set-up. The picture has
// a black rule where the chart background has its header rule, so that the
// same probe sees it painted.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

QFont BoldCourier(int pixelSize) {
  QFont font(QStringLiteral("Courier New"));
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(667, 541);  // 683 by 579 with a usual frame, as numchart
  window.move(235, 99);
  window.setFont(BoldCourier(12));
  QImage picture(640, 480, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawLine(0, 23, 403, 23);
  painter.end();
  QLabel label(&window);
  label.setGeometry(16, 8, 640, 480);
  label.setPixmap(QPixmap::fromImage(picture));

  QLabel prompt(QStringLiteral(u"Zadajte dátum:"), &window);
  prompt.setGeometry(104, 504, 126, 17);
  prompt.setFont(BoldCourier(15));
  QLineEdit day(QStringLiteral("1"), &window), month(QStringLiteral("6"), &window), year(QStringLiteral("2000"), &window);
  day.setGeometry(242, 500, 21, 24);
  month.setGeometry(274, 500, 21, 24);
  year.setGeometry(306, 500, 39, 24);
  QPushButton run(QStringLiteral("Prepocitaj"), &window);
  run.setGeometry(408, 501, 91, 25);
  QPushButton print(QStringLiteral("Tlac"), &window), again(QStringLiteral("Novy vypocet"), &window),
      save(QStringLiteral("Uloz"), &window);
  for (QPushButton* hidden : {&print, &again, &save}) hidden->hide();
  day.setFocus();
  window.show();
  return app.exec();
}
