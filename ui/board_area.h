// The client area of the main window: shows the drawing surface and reports mouse presses
// at client positions; the start panel and the side controls are its children. The keyboard
// plays on it too: the arrows move a cursor over the crossings, and Return, Enter or Space
// presses there as the left mouse button would.
#pragma once

#include <QWidget>
#include <cstdint>

#include "ui/board_cursor.h"

class Board_Area : public QWidget {
  Q_OBJECT

 public:
  explicit Board_Area(QWidget *parent = nullptr);

  const Board_Cursor &Cursor() const { return cursor; }
  // Whether the cursor is on the screen: shown by the keyboard, and the board holds the focus.
  bool Cursor_Drawn() const;
  // The drawing surface changed: the screen follows, and a screen reader hears a new move.
  void Surface_Changed();

 signals:
  // A press of any mouse button on the board area itself, not on a control over it, or the
  // keyboard's press on the cursor's crossing.
  void mouse_pressed(Qt::MouseButton button, int x, int y);
  void resized();
  // The cursor moved or came into view.
  void cursor_changed();
  // The move with this number was played and shown.
  void move_played(int32_t number);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void Cursor_Changed();
  Board_Cursor cursor;
  // The move count the screen reader was last told of.
  int32_t announced_step = 0;
};

// Grows the drawing surface so that it covers the given client size; what it already shows
// is kept and new parts take the window colour.
void Cover_Client_Area(int width, int height, const QColor &window_colour);
