// The sound switch's step in the rules and options window: the rules window ticks its two
// boxes, "落子声音" and "背景音乐", here.
#include "match/music.h"

void Show_Sound_Settings_In_Rules_Window() {}
