// The two panels that set the person's points: "路" back to the start account, "海" up to 80
// with the tips window.
#include "game/globals.h"
#include "hooks/dialogs.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"

void TMainForm::Panel7Click() {
  if (Set_JiBie < 0) return;
  shu = 0;
  ying = 0;
  tot = 60;
}

void TMainForm::Panel2Click() {
  if (tot < 80) tot = 80;
  Dialogs.show_modal(*Form4);
}
