// The program: its title, the main window and the other windows, the event loop.
#include <QApplication>

#include "match/sound/sound.h"
#include "match/sound/sound_output.h"
#include "ui/start_up.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  // Plays the beeps and the music for the whole run; stops before the application goes.
  Sound_Output sound_output(Program_Mixer());
  Start_Program();
  return Run_Program();
}
