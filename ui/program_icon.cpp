// The program icon, drawn at start so that the program ships no picture file for it.
#include "ui/program_icon.h"

#include <QPainter>
#include <QPixmap>

QIcon Program_Icon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    QPixmap picture(size, size);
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
    icon.addPixmap(picture);
  }
  return icon;
}
