// The keyboard's way round the main window: Tab reaches the board and every panel that does
// something, in the order they stand, and Space or Return presses a panel, a button or the
// first-move box. The three status panels are reached too, as their click changes the board's
// or the stones' colours. Every control a screen reader reaches has a name.
#include <QAbstractButton>
#include <QKeyEvent>

#include "ui/main_window.h"

namespace {

// A Qt button outside a dialog takes Space only; Return and the keypad's Enter click it too, as
// they press the panels beside it.
class Return_Clicks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    static_cast<QAbstractButton *>(watched)->click();
    return true;
  }
};

}  // namespace

void TMainForm::Make_Keyboard_Reachable() {
  // Tab only: a mouse press keeps the focus where it was, so a mouse player never sees a
  // panel's focus frame.
  for (Panel *panel : {Panel1,     Panel2, Panel3,    Panel11, Panel13, Panel15, Panel14,
                       Panel4,     Panel5, Panel6,    Panel7,  Panel8,  Panel9,  Panel10,
                       Step_Panel, tot_P,  Message_P, Panel19, Panel16, Panel18, Panel17})
    panel->setFocusPolicy(Qt::TabFocus);
  for (Panel *panel : {Step_Panel, tot_P, Message_P}) panel->Set_Status(true);
  auto *return_clicks = new Return_Clicks(this);
  for (QAbstractButton *button :
       std::initializer_list<QAbstractButton *>{E_Button, S_Button, CheckBox, CheckBox1})
    button->installEventFilter(return_clicks);
  // The chat controls have no caption on the screen; a screen reader still needs a name.
  CheckBox1->setAccessibleName(CheckBox1->toolTip());
  Memo2->setAccessibleName(QStringLiteral("对话记录"));
  Edit1->setAccessibleName(QStringLiteral("对话输入"));
}
