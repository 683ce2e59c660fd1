// The panel control: painting, the click on release or by key, and what a screen reader hears.
#include "ui/panel.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

Panel::Panel(QWidget *parent)
    : QWidget(parent), color(QApplication::palette().color(QPalette::Button)) {}

void Panel::Set_Caption(const QString &text) {
  if (caption == text) return;
  caption = text;
  update();
  Tell_Screen_Reader(QAccessible::NameChanged);
}

void Panel::Set_Hint(const QString &text) {
  if (toolTip() == text) return;
  setToolTip(text);
  Tell_Screen_Reader(QAccessible::DescriptionChanged);
}

void Panel::Tell_Screen_Reader(QAccessible::Event change) {
  // Without a screen reader nothing listens, and the event would only make the panel's
  // accessible interface for nothing.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, change);
  QAccessible::updateAccessibility(&event);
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
  // Only a panel reached by the keyboard holds the focus, so a mouse player never sees this.
  if (hasFocus()) {
    painter.setPen(QPen(font_color, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const int inset = bevel_width + 1;
    painter.drawRect(whole.adjusted(inset, inset, -inset - 1, -inset - 1));
  }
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

void Panel::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      emit clicked();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void Panel::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  update();
}

void Panel::focusOutEvent(QFocusEvent *event) {
  QWidget::focusOutEvent(event);
  update();
}
