// The real main window offscreen for the computer's turn: a fresh start of the program per
// test, a recorder in place of the modal windows, positions set up stone by stone, and the
// pixels of the drawing surface around a crossing.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDialog>
#include <QSignalBlocker>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/globals.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "match/computer_turn.h"
#include "match/sound.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "view/board_draw.h"
#include "view/geometry.h"
#include "view/surface.h"

// Kept in a namespace of their own: the other test headers of this program define helpers
// and colours of the same names.
namespace turn_support {

using Crossings = std::initializer_list<std::pair<int32_t, int32_t>>;

// The pixels of exactly this colour within 5 pixels of the crossing's centre.
inline int Pixels_Near(int32_t Row, int32_t Line, QColor colour) {
  int n = 0;
  for (int dy = -5; dy <= 5; ++dy) {
    for (int dx = -5; dx <= 5; ++dx) {
      n += Surface.image.pixelColor(Crossing_X(Row) + dx, Crossing_Y(Line) + dy) == colour;
    }
  }
  return n;
}

inline int Cells_With(int32_t code) {
  int n = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) n += QiZi[Row][Line] == code;
  }
  return n;
}

class Turn_Test : public testing::Test {
 protected:
  void SetUp() override {
    Start_Program();
    Ca_Display_DaXiao(Set_DaXiao);
    Draw_QiPan();
    TiShi_3 = TiShi_6 = false;
    Dialogs.show_modal = [this](QDialog &window) {
      shown.push_back(&window);
      return 0;
    };
    Forget_Beeps();
  }
  void TearDown() override {
    Dialogs = Real_Dialogs();
    End_Program();
  }

  // A running game against the computer on an empty board of the given size, the person
  // playing the colour `person`; the computer has not moved yet, whoever is to move.
  void New_Game(int32_t person, int32_t lines = 15) {
    MAX = lines;
    Build_Centre_Scores(true);
    Ca_Display_DaXiao(Set_DaXiao);
    Tick_First_Move(true);
    InTheWork = 0;
    Start_Working();
    isfirst = person;
    Draw_QiPan();
    Forget_Beeps();
  }

  // The first-move box set without running its handler: these tests drive the game start
  // themselves.
  static void Tick_First_Move(bool ticked) {
    const QSignalBlocker quiet(MainForm->CheckBox);
    MainForm->CheckBox->setChecked(ticked);
  }

  // Stones written into the board and the move list, black ones first; the last black stone
  // is the person's last move when the person plays black, the last white one otherwise.
  void Stones(Crossings black, Crossings white) {
    for (const auto &[Row, Line] : black) Place_Stone(Move_Code(Row, Line), BLACK);
    for (const auto &[Row, Line] : white) Place_Stone(Move_Code(Row, Line), WHITE);
    const auto &own = isfirst == BLACK ? black : white;
    if (own.size() > 0) {
      Mouse_X = (own.end() - 1)->first;
      Mouse_Y = (own.end() - 1)->second;
    }
    Draw_QiPan();
  }

  static QString Message() { return MainForm->Message_P->Caption(); }

  std::vector<QDialog *> shown;
};

inline const QColor YELLOW(255, 255, 0);
inline const QColor BLUE(0, 0, 255);
inline const QColor BOARD_GREY(128, 128, 128);

}  // namespace turn_support

using namespace turn_support;
