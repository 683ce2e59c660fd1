// The panel control of the windows: a bevelled rectangle with a centred caption and a hint,
// that reports a click when the mouse button is released over it.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class Panel : public QWidget {
  Q_OBJECT

 public:
  explicit Panel(QWidget *parent = nullptr);

  QString Caption() const { return caption; }
  void Set_Caption(const QString &text);
  QString Hint() const { return toolTip(); }
  void Set_Hint(const QString &text) { setToolTip(text); }
  QColor Color() const { return color; }
  void Set_Color(const QColor &value);
  QColor Font_Color() const { return font_color; }
  void Set_Font_Color(const QColor &value);
  int Bevel_Width() const { return bevel_width; }
  void Set_Bevel_Width(int width);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  QString caption;
  QColor color;
  QColor font_color{Qt::black};
  int bevel_width = 1;
  bool pressed_inside = false;
};
