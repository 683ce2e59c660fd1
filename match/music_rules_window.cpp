// The sound switch's step in the rules and options window: the rules window ticks its two
// boxes, "落子声音" and "背景音乐", here.
#include "game/globals.h"
#include "match/music.h"
#include "ui/form_set.h"

void Show_Sound_Settings_In_Rules_Window() {
  // A tick that really changes runs its box's handler, which sets the same setting again and
  // lets the music follow it; a tick already right runs nothing.
  FormSet->CheckBox6->setChecked(Set_Sound);
  FormSet->CheckBox10->setChecked(Set_Music);
}
