// The program started as it starts, with the main window's 100 ms timer held: no clock tick, and
// so no automatic first game, comes unless a test calls Timer1Timer itself or starts the timer.
#pragma once

#include "ui/main_window.h"
#include "ui/start_up.h"

// Returns whether the program had started its timer before it was held.
inline bool Start_Held_Program() {
  Start_Program();
  const bool was_running = MainForm->Timer1->isActive();
  MainForm->Timer1->stop();
  return was_running;
}
