// The link label, the watch that hears the mouse come over a control, and the author's mail
// link through the desktop.
#include "ui/link_label.h"

#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QUrl>

#include "ui/author.h"

namespace {

class Enter_Watch : public QObject {
 public:
  Enter_Watch(QObject *parent, std::function<void()> entered)
      : QObject(parent), entered_(std::move(entered)) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) entered_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> entered_;
};

}  // namespace

Link_Label::Link_Label(const QString &text, QWidget *parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
}

void Link_Label::Set_Look(const QColor &colour, bool underlined) {
  // Every move of the mouse asks again; only a change is drawn.
  if (Colour() == colour && Underlined() == underlined) return;
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, colour);
  setPalette(colours);
  QFont look = font();
  look.setUnderline(underlined);
  setFont(look);
}

QColor Link_Label::Colour() const {
  return palette().color(QPalette::WindowText);
}

void Link_Label::enterEvent(QEnterEvent *event) {
  QLabel::enterEvent(event);
  emit entered();
}

void Link_Label::mouseMoveEvent(QMouseEvent *event) {
  // Kept here: the panel beneath must not take the move for one over itself.
  event->accept();
  emit entered();
}

void Link_Label::mousePressEvent(QMouseEvent *event) {
  pressed_inside = event->button() == Qt::LeftButton;
  event->accept();
}

void Link_Label::mouseReleaseEvent(QMouseEvent *event) {
  const bool click = pressed_inside && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_inside = false;
  event->accept();
  if (click) emit clicked();
}

void On_Mouse_Over(QWidget *control, std::function<void()> entered) {
  // Also every move over it, not only the coming: the mouse may come back from a child.
  control->setMouseTracking(true);
  control->installEventFilter(new Enter_Watch(control, std::move(entered)));
}

void Open_Author_Mail() {
  // The address is the program's own, so the link cannot be turned into anything else; what
  // happens without a mail program is the desktop's affair.
  QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + AUTHOR_MAIL));
}
