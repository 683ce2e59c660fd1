// The two steps of loading that reach into network play and the rules and options window.
#include "files/load_links.h"

#include <QSignalBlocker>

#include "game/globals.h"
#include "ui/form_set.h"
#include "ui/main_window.h"

void End_Network_Play_Before_Load() {
  if (!Connected && !Listen_Checked && Set_JiBie >= 0) return;
  // The game on the board is about to be replaced, so the computer does not take over the
  // peer's side of it when the connection ends.
  InTheWork = 0;
  MainForm->Panel3Click();
}

void Align_Rules_Window_To_Game() {
  Connected = false;
  FormSet->Panel5->Set_Caption(QStringLiteral("自定义对弈规则:"));
  FormSet->Show_Settings_Without_Handlers();
  // The box's handler would start a new game or send a colour; the loaded isfirst stands.
  const QSignalBlocker quiet(MainForm->CheckBox);
  MainForm->CheckBox->setChecked(isfirst == 1);
}
