#pragma once
// Shows a chart picture at its pixel size. On a scaled screen every chart
// pixel becomes a block of device pixels: no smoothing, so the text stays
// sharp.
#include <QImage>
#include <QWidget>

namespace numchart {

class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace numchart
