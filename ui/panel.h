// The panel control of the windows: a bevelled rectangle with a centred caption and a hint,
// that reports a click when the mouse button is released over it, or on Space or Return while
// it holds the keyboard focus.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QString>
#include <QWidget>

class Panel : public QWidget {
  Q_OBJECT

 public:
  explicit Panel(QWidget *parent = nullptr);

  QString Caption() const { return caption; }
  // A screen reader hears the caption as the panel's name and every change of it.
  void Set_Caption(const QString &text);
  QString Hint() const { return toolTip(); }
  void Set_Hint(const QString &text);
  QColor Color() const { return color; }
  void Set_Color(const QColor &value);
  QColor Font_Color() const { return font_color; }
  void Set_Font_Color(const QColor &value);
  int Bevel_Width() const { return bevel_width; }
  void Set_Bevel_Width(int width);
  // A status panel's caption is a line of text that the program keeps changing, not the label
  // of a button; a screen reader is told so.
  bool Is_Status() const { return status; }
  void Set_Status(bool value) { status = value; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

 private:
  void Tell_Screen_Reader(QAccessible::Event change);
  QString caption;
  QColor color;
  QColor font_color{Qt::black};
  int bevel_width = 1;
  bool pressed_inside = false;
  bool status = false;
};
