// What the rules window asks of the music player, kept apart from the window so that it joins
// its own module; what it asks of the connection is in net/.
#include "game/globals.h"
#include "match/music.h"
#include "ui/form_set.h"

void Rules_Window_Music_Changed() {
  Set_Music = FormSet->CheckBox10->isChecked();
  Follow_Music_Setting();
}
