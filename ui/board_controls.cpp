// The side panels that move the board left and right.
#include "ui/main_window.h"
#include "view/board_events.h"

void TMainForm::Panel9Click() {
  Shift_Board(SHIFT_RIGHT_SMALL);
}
void TMainForm::Panel10Click() {
  Shift_Board(SHIFT_RIGHT_LARGE);
}
void TMainForm::Panel15Click() {
  Shift_Board(SHIFT_LEFT_SMALL);
}
void TMainForm::Panel14Click() {
  Shift_Board(SHIFT_LEFT_LARGE);
}
