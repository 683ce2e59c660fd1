// The program: its title, the main window and the other windows, the event loop.
#include <QApplication>

#include "ui/start_up.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  Start_Program();
  return Run_Program();
}
