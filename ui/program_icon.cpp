// The program icon, drawn in code: the window takes it at start, and the build renders the
// installed icon files from the same drawing.
#include "ui/program_icon.h"

#include <QPainter>
#include <QPixmap>

QImage Program_Icon_Image(int size) {
  QImage picture(size, size, QImage::Format_ARGB32);
  picture.fill(QColor(222, 184, 120));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, std::max(1, size / 32)));
  for (int i = 1; i < 4; ++i) {
    painter.drawLine(i * size / 4, 0, i * size / 4, size);
    painter.drawLine(0, i * size / 4, size, i * size / 4);
  }
  const qreal radius = size * 0.2;
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(size / 4.0, size / 4.0), radius, radius);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(size / 2.0, size / 2.0), radius, radius);
  painter.end();
  return picture;
}

QIcon Program_Icon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(Program_Icon_Image(size)));
  return icon;
}
