// The reward check, showing the windows through the main window's hook.
#include "match/rewards.h"

#include "game/globals.h"
#include "hooks/window_hooks.h"

namespace {

// The flag is set before the window opens: while it is shown modally, events go on being
// handled, and a second check from one of them must not open it again.
void Show_Once(bool &shown, Reward_Window window) {
  shown = true;
  Hooks.show_reward_window(window);
}

}  // namespace

void Reward_Check() {
  if (tot > 99 && !Shown_SiaoSi) Show_Once(Shown_SiaoSi, Reward_Window::SIAOSI);
  if (tot > 119 && !Shown_Photo) Show_Once(Shown_Photo, Reward_Window::PHOTO);
}
