// The client area of the main window: shows the drawing surface and reports mouse presses
// at client positions; the start panel and the side controls are its children.
#pragma once

#include <QWidget>

class Board_Area : public QWidget {
  Q_OBJECT

 public:
  explicit Board_Area(QWidget *parent = nullptr);

 signals:
  // A press of any mouse button on the board area itself, not on a control over it.
  void mouse_pressed(Qt::MouseButton button, int x, int y);
  void resized();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
};

// Grows the drawing surface so that it covers the given client size; what it already shows
// is kept and new parts take the window colour.
void Cover_Client_Area(int width, int height, const QColor &window_colour);
