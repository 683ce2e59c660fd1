// The program: application title, the main window and the other windows, the event loop.
#include <QApplication>

#include "game/new_board.h"
#include "match/sound.h"
#include "match/sound_output.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QString::fromUtf8("苇岚五子"));
  // Plays the beeps and the music for the whole run; stops before the application goes.
  Sound_Output sound_output(Program_Mixer());
  Set_Start_Values();
  Build_Centre_Scores(true);
  return 0;
}
