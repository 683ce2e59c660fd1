// The link between the rules and options window and the music, both ways: the window's music
// box sets the music, and the sound switch "勤" sets sound and music and ticks the window's two
// sound boxes.
#include "game/globals.h"
#include "ui/form_set.h"
#include "ui/main_window.h"
#include "ui/music.h"

void Rules_Window_Music_Changed() {
  Set_Music = FormSet->CheckBox10->isChecked();
  Follow_Music_Setting();
}

void TMainForm::Panel8Click() {
  // Either on: both go off; both off: both go on.
  Set_Music = !(Set_Music || Set_Sound);
  Set_Sound = Set_Music;
  // A tick that really changes runs its box's handler, which sets the same setting again and
  // lets the music follow it; a tick already right runs nothing.
  FormSet->CheckBox6->setChecked(Set_Sound);
  FormSet->CheckBox10->setChecked(Set_Music);
  Follow_Music_Setting();
}
