// A label that answers the mouse as a link does: a click, and the mouse coming over it; and a
// way to hear the mouse come over any other control of a window.
#pragma once

#include <QLabel>
#include <functional>

class Link_Label : public QLabel {
  Q_OBJECT

 public:
  explicit Link_Label(const QString &text, QWidget *parent);
  // The text's colour and whether it is underlined.
  void Set_Look(const QColor &colour, bool underlined);
  QColor Colour() const;
  bool Underlined() const { return font().underline(); }

 signals:
  void clicked();
  // The mouse came over the label or moved on it.
  void entered();

 protected:
  void enterEvent(QEnterEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  bool pressed_inside = false;
};

// Runs `entered` whenever the mouse comes over `control` or moves on it.
void On_Mouse_Over(QWidget *control, std::function<void()> entered);

// Asks the desktop to open a new mail to the author, "mailto:" and the address.
void Open_Author_Mail();
