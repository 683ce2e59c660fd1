// The two steps of loading that reach into network play and the rules and options window.
#include "files/load_links.h"

#include <QSignalBlocker>

#include "game/globals.h"
#include "ui/main_window.h"

void End_Network_Play_Before_Load() {
  // As after the disconnect panel: not connected, not listening, back to the mode before.
  if (!Connected && !Listen_Checked && Set_JiBie >= 0) return;
  Connected = false;
  Set_JiBie = Set_JB_bak;
  Listen_Checked = false;
}

void Align_Rules_Window_To_Game() {
  Connected = false;
  // The box's handler would start a new game or send a colour; the loaded isfirst stands.
  const QSignalBlocker quiet(MainForm->CheckBox);
  MainForm->CheckBox->setChecked(isfirst == 1);
}
