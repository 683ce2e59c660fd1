// The three primitives on a painter over the surface image, antialiasing off.
#include "view/primitives.h"

#include <QPainter>
#include <QPen>
#include <optional>

#include "view/surface.h"

namespace {

std::optional<QPainter> painter;
int scope_depth = 0;

// A pen one pixel wide keeps its flat ends so that a line stops short of its end point; a wider
// pen gets square ends, which close the corners where two lines of a crossing meet.
QPen Current_Pen() {
  QPen pen(To_QColor(Surface.pen_color));
  pen.setWidth(Surface.pen_width);
  pen.setCapStyle(Surface.pen_width > 1 ? Qt::SquareCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

}  // namespace

QColor To_QColor(int32_t colour) {
  return QColor(Red_Of(colour), Green_Of(colour), Blue_Of(colour));
}

int32_t Colour_Value(const QColor &colour) {
  return Set_RGB(colour.red(), colour.green(), colour.blue());
}

Drawing_Scope::Drawing_Scope() {
  if (scope_depth++ == 0) {
    painter.emplace(&Surface.image);
    painter->setRenderHint(QPainter::Antialiasing, false);
  }
}

Drawing_Scope::~Drawing_Scope() {
  if (--scope_depth == 0) {
    painter.reset();
    if (Surface.changed) Surface.changed();
  }
}

void Draw_Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  Drawing_Scope scope;
  painter->setPen(Current_Pen());
  painter->setBrush(To_QColor(Surface.brush_color));
  // A one-pixel outline of drawRect covers its right and bottom edge, hence one less.
  painter->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Draw_Line(int32_t xa, int32_t ya, int32_t xb, int32_t yb) {
  if (xa == xb && ya == yb) return;
  Drawing_Scope scope;
  painter->setPen(Current_Pen());
  // A thin flat-ended line drops its right or bottom pixel whatever its direction; a line
  // running left or up is moved by one pixel so that it is the end point that goes.
  if (Surface.pen_width <= 1) {
    const int32_t dx = xb < xa ? 1 : 0;
    const int32_t dy = yb < ya ? 1 : 0;
    painter->drawLine(xa + dx, ya + dy, xb + dx, yb + dy);
  } else {
    painter->drawLine(xa, ya, xb, yb);
  }
}

void Draw_Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  Drawing_Scope scope;
  painter->setPen(Current_Pen());
  painter->setBrush(Qt::NoBrush);
  // As for rectangles, a one-pixel outline covers the rectangle's right and bottom edge. A wider
  // pen is stroked around the outline's path, which lies half a pixel off the thin outline's
  // pixels; moving it by that half pixel keeps wide rings concentric with thin ones, so that
  // the rings of a stone or of an erase close up without gaps.
  const QRectF outline(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
  painter->drawEllipse(Surface.pen_width > 1 ? outline.translated(0.5, 0.5) : outline);
}
