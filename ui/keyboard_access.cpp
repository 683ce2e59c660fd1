// The keyboard's way round the main window: Tab reaches the board and every panel that does
// something, in the order they stand, and Space or Return presses a panel. The three status
// panels are reached too, as their click changes the board's or the stones' colours.
#include "ui/main_window.h"

void TMainForm::Make_Keyboard_Reachable() {
  // Tab only: a mouse press keeps the focus where it was, so a mouse player never sees a
  // panel's focus frame.
  for (Panel *panel : {Panel1,     Panel2, Panel3,    Panel11, Panel13, Panel15, Panel14,
                       Panel4,     Panel5, Panel6,    Panel7,  Panel8,  Panel9,  Panel10,
                       Step_Panel, tot_P,  Message_P, Panel19, Panel16, Panel18, Panel17})
    panel->setFocusPolicy(Qt::TabFocus);
  for (Panel *panel : {Step_Panel, tot_P, Message_P}) panel->Set_Status(true);
}
