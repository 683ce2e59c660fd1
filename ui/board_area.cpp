// The client area: copies the drawing surface to the screen; the program draws into the
// surface from its handlers, so painting here never draws the board itself. The keyboard's
// cursor is painted over the copy and never into the surface, so the pictures the program
// draws stay exactly as they are and nothing has to erase the cursor from them.
#include "ui/board_area.h"

#include <QKeyEvent>
#include <QPainter>

#include "game/globals.h"
#include "view/geometry.h"
#include "view/surface.h"

namespace {

// Cyan is used by no picture of the board, so the cursor stands out on the board, on either
// stone and on every mark.
const QColor CURSOR_COLOUR(0, 255, 255);

// Four corner brackets just inside the square of the crossing.
void Draw_Cursor(QPainter &painter, int32_t Row, int32_t Line) {
  const int cx = Crossing_X(Row);
  const int cy = Crossing_Y(Line);
  const int hx = std::max(2, EveryRow / 2 - 1);
  const int hy = std::max(2, EveryLine / 2 - 1);
  const int arm = std::max(2, std::min(hx, hy) / 2);
  painter.setPen(QPen(CURSOR_COLOUR, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (const int sx : {-1, 1})
    for (const int sy : {-1, 1}) {
      const QPoint corner(cx + sx * hx, cy + sy * hy);
      painter.drawLine(corner, corner - QPoint(sx * arm, 0));
      painter.drawLine(corner, corner - QPoint(0, sy * arm));
    }
}

}  // namespace

Board_Area::Board_Area(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Tab reaches the board; a mouse press leaves the focus where it was, as it always did.
  setFocusPolicy(Qt::TabFocus);
}

bool Board_Area::Cursor_Drawn() const {
  return cursor.shown && hasFocus();
}

void Board_Area::paintEvent(QPaintEvent *event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area.topLeft(), Surface.image, area);
  if (!Cursor_Drawn()) return;
  // The board may have become smaller since the cursor last moved.
  cursor.Keep_On_Board();
  Draw_Cursor(painter, cursor.Row, cursor.Line);
}

void Board_Area::mousePressEvent(QMouseEvent *event) {
  // The mouse has taken over: the cursor goes until a key brings it back.
  if (cursor.shown) {
    cursor.Hide();
    update();
  }
  const QPoint at = event->position().toPoint();
  emit mouse_pressed(event->button(), at.x(), at.y());
}

void Board_Area::keyPressEvent(QKeyEvent *event) {
  int32_t rows = 0;
  int32_t lines = 0;
  bool press = false;
  switch (event->key()) {
    case Qt::Key_Left:
      rows = -1;
      break;
    case Qt::Key_Right:
      rows = 1;
      break;
    case Qt::Key_Up:
      lines = -1;
      break;
    case Qt::Key_Down:
      lines = 1;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      press = true;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
  // The first key only shows where the cursor stands, so that nothing is played unseen.
  if (!cursor.shown) {
    cursor.Show();
    Cursor_Changed();
    return;
  }
  cursor.Keep_On_Board();
  if (!press) {
    cursor.Move(rows, lines);
    Cursor_Changed();
    return;
  }
  emit mouse_pressed(Qt::LeftButton, Crossing_X(cursor.Row), Crossing_Y(cursor.Line));
}

void Board_Area::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    cursor.Show();
  Cursor_Changed();
}

void Board_Area::focusOutEvent(QFocusEvent *event) {
  QWidget::focusOutEvent(event);
  update();
}

void Board_Area::Cursor_Changed() {
  update();
  if (cursor.shown) emit cursor_changed();
}

void Board_Area::Surface_Changed() {
  update();
  if (step == announced_step) return;
  // A new game or an undo takes moves back; only moves added are told, and of a game loaded
  // at once only its last one.
  if (step > announced_step) emit move_played(step);
  announced_step = step;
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
