// The controls around the person's moves: the board press, the new-game button and its compact
// twin, the first-move box, the stone-style panel, the undo panel, and their wiring to the main
// window.
#include "game/globals.h"
#include "match/computer_turn.h"
#include "match/human_move.h"
#include "match/undo.h"
#include "match/warnings.h"
#include "net/send.h"
#include "ui/main_window.h"
#include "view/board_draw.h"

void TMainForm::Connect_Match_Controls() {
  connect(Client, &Board_Area::mouse_pressed, this, &TMainForm::FormMouseDown);
  connect(S_Button, &QPushButton::clicked, this, &TMainForm::S_ButtonClick);
  connect(Panel17, &Panel::clicked, this, &TMainForm::Panel17Click);
  // Toggled, not clicked: the handler runs on every real change of the tick, also the ones it
  // makes itself, and never when the tick is set to what it already is.
  connect(CheckBox, &QCheckBox::toggled, this, &TMainForm::CheckBoxClick);
  connect(Message_P, &Panel::clicked, this, &TMainForm::Message_PClick);
  connect(Panel19, &Panel::clicked, this, &TMainForm::Panel19Click);
  connect(Panel2, &Panel::clicked, this, &TMainForm::Panel2Click);
  connect(Panel7, &Panel::clicked, this, &TMainForm::Panel7Click);
}

void TMainForm::S_ButtonClick() {
  Panel12->hide();
  if (Connected) {
    Send_New_Game();
    if (InTheWork == 1 && step > 5) Send_Chat_Line(RESIGN_CHAT_LINE);
  }
  Start_Working();
}

void TMainForm::Panel17Click() {
  if (Connected) Send_New_Game();
  Start_Working();
}

void TMainForm::CheckBoxClick() {
  const bool ticked = CheckBox->isChecked();
  if (Set_JiBie == 0) {
    // Black always begins between two people.
    CheckBox->setChecked(false);
  } else if (Set_JiBie < 0) {
    if (!Connected) return;
    if (step == 0) {
      isfirst = ticked ? 1 : 0;
      Send_Colour(isfirst);
    } else {
      // Who begins cannot change once a move is on the board.
      CheckBox->setChecked(isfirst == 1);
    }
  } else if (InTheWork == 1) {
    if (step > 3)
      CheckBox->setChecked(isfirst == 1);
    else
      Start_Working();
  }
}

void TMainForm::Message_PClick() {
  Kind_Va = (Kind_Va + 2) % 3;
  Width_Va = Kind_Va == 2 ? 1 : 2;
  Draw_QiPan();
  if (Any_Rule_On() && step > 3 && InTheWork == 1) Warning_Refresh();
}

void TMainForm::FormMouseDown(Qt::MouseButton, int X, int Y) {
  Board_Press(X, Y);
}

void TMainForm::Panel19Click() {
  Undo_Panel_Click();
}
