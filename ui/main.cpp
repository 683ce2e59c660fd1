// The program: application title, the main window and the other windows, the event loop.
#include <QApplication>

#include "game/new_board.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QString::fromUtf8("苇岚五子"));
  Set_Start_Values();
  Build_Centre_Scores(true);
  return 0;
}
