// The main window for the tests of the computer's turn: the board drawn at its size, games
// against the computer begun without the start button, positions set up stone by stone.
#pragma once

#include <gtest/gtest.h>

#include <QSignalBlocker>
#include <initializer_list>
#include <utility>

#include "game/globals.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "game/place_stone.h"
#include "hooks/dialogs.h"
#include "match/computer_turn.h"
#include "match/sound/sound.h"
#include "tests/match/main_window_fixture.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "view/board_draw.h"
#include "view/geometry.h"
#include "view/surface.h"

using Crossings = std::initializer_list<std::pair<int32_t, int32_t>>;

inline int Cells_With(int32_t code) {
  int n = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) n += QiZi[Row][Line] == code;
  }
  return n;
}

class Turn_Test : public Main_Window_Fixture {
 protected:
  void SetUp() override {
    Main_Window_Fixture::SetUp();
    Ca_Display_DaXiao(Set_DaXiao);
    Draw_QiPan();
    TiShi_3 = TiShi_6 = false;
    Forget_Beeps();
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
};
