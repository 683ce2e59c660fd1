// What the rules window asks of the music player and of the connection, kept apart from the
// window so that each joins its own module.
#include "game/globals.h"
#include "match/music.h"
#include "ui/form_set.h"

void Rules_Window_Music_Changed() {
  Set_Music = FormSet->CheckBox10->isChecked();
  Follow_Music_Setting();
}

void Rules_Window_Close_Client() {
  // The client endpoint is closed here once the connection module is in; until then this side
  // never makes a connection, so there is none to close.
}
