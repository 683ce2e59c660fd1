// The menu items "保存进度" and "取出进度" and the panels "涯" and "苦" that save and load a
// game.
#include "files/load_game.h"
#include "files/save_game.h"
#include "ui/main_window.h"

void TMainForm::Connect_Saved_Game_Controls() {
  connect(Panel11, &Panel::clicked, this, &TMainForm::Panel11Click);
  connect(Panel13, &Panel::clicked, this, &TMainForm::Panel13Click);
  connect(N11, &QAction::triggered, this, &TMainForm::N11Click);
  connect(N12, &QAction::triggered, this, &TMainForm::N12Click);
}

void TMainForm::Panel11Click() {
  Save_GameData_To_File();
}

void TMainForm::N11Click() {
  Save_GameData_To_File();
}

void TMainForm::Panel13Click() {
  Get_GameData_From_File();
}

void TMainForm::N12Click() {
  Get_GameData_From_File();
}
