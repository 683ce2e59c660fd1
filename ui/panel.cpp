// The panel control: painting and the click on release.
#include "ui/panel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

Panel::Panel(QWidget *parent)
    : QWidget(parent), color(QApplication::palette().color(QPalette::Button)) {}

void Panel::Set_Caption(const QString &text) {
  if (caption == text) return;
  caption = text;
  update();
}

void Panel::Set_Color(const QColor &value) {
  color = value;
  update();
}

void Panel::Set_Font_Color(const QColor &value) {
  font_color = value;
  update();
}

void Panel::Set_Bevel_Width(int width) {
  bevel_width = width;
  update();
}

void Panel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QRect whole = rect();
  painter.fillRect(whole, color);
  // A raised bevel: light on the top and left edges, dark on the bottom and right ones.
  const QColor light(255, 255, 255);
  const QColor dark(128, 128, 128);
  for (int i = 0; i < bevel_width; ++i) {
    const int right = whole.width() - 1 - i;
    const int bottom = whole.height() - 1 - i;
    painter.fillRect(i, i, right - i, 1, light);
    painter.fillRect(i, i, 1, bottom - i, light);
    painter.fillRect(i, bottom, right - i + 1, 1, dark);
    painter.fillRect(right, i, 1, bottom - i + 1, dark);
  }
  painter.setPen(font_color);
  painter.setFont(font());
  painter.drawText(whole, Qt::AlignCenter, caption);
}

void Panel::mousePressEvent(QMouseEvent *event) {
  pressed_inside = event->button() == Qt::LeftButton;
  event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent *event) {
  const bool click = pressed_inside && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_inside = false;
  event->accept();
  if (click) emit clicked();
}
