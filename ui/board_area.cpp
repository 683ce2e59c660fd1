// The client area: copies the drawing surface to the screen; the program draws into the
// surface from its handlers, so painting here never draws the board itself.
#include "ui/board_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "view/surface.h"

Board_Area::Board_Area(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Board_Area::paintEvent(QPaintEvent *event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area.topLeft(), Surface.image, area);
}

void Board_Area::mousePressEvent(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  emit mouse_pressed(event->button(), at.x(), at.y());
}

void Board_Area::resizeEvent(QResizeEvent *) {
  emit resized();
}

void Cover_Client_Area(int width, int height, const QColor &window_colour) {
  QImage &image = Surface.image;
  if (image.width() >= width && image.height() >= height) return;
  QImage larger(std::max(width, image.width()), std::max(height, image.height()), image.format());
  larger.fill(window_colour);
  QPainter painter(&larger);
  painter.drawImage(0, 0, image);
  painter.end();
  image = larger;
}
