// The reward check, showing the windows through the program's dialog functions.
#include "match/rewards.h"

#include "game/globals.h"
#include "ui/dialogs.h"
#include "ui/info_windows.h"

namespace {

// The flag is set before the window opens: while it is shown modally, events go on being
// handled, and a second check from one of them must not open it again.
void Show_Once(bool &shown, QDialog *window) {
  shown = true;
  if (window != nullptr) Dialogs.show_modal(*window);
}

}  // namespace

void Reward_Check() {
  if (tot > 99 && !Shown_SiaoSi) Show_Once(Shown_SiaoSi, Form5);
  if (tot > 119 && !Shown_Photo) Show_Once(Shown_Photo, Form_P);
}
