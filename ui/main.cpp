// The program: its title, the main window and the other windows, the event loop.
#include <QApplication>
#include <cstdlib>

#include "files/save_game.h"
#include "game/lookahead_workers.h"
#include "match/sound/sound.h"
#include "match/sound/sound_output.h"
#include "ui/start_up.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  Start_Saving();
  // The computer's lookahead plays on the other cores; their threads start before any move.
  lookahead_workers::Start_Workers();
  // Plays the beeps and the music for the whole run; stops before the application goes.
  Sound_Output sound_output(Program_Mixer());
  Start_Program();
  const int result = Run_Program();
  // A sound server that never answered still holds the output's thread. Nothing is left to save
  // once the window is gone, so the program ends without waiting for the server.
  if (!sound_output.Stop(1000)) std::_Exit(result);
  return result;
}
