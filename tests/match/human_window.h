// The main window for the tests of the person's moves: shown offscreen with the whole board
// on its surface, and positions reached without pressing every move.
#pragma once

#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/move_code.h"
#include "hooks/dialogs.h"
#include "match/sound/sound.h"
#include "tests/match/main_window_fixture.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "view/board_events.h"
#include "view/geometry.h"
#include "view/surface.h"

class Human_Window : public Main_Window_Fixture {
 protected:
  void SetUp() override {
    Main_Window_Fixture::SetUp();
    MainForm->show();
    Resize_Whole_Board();
    Forget_Beeps();
  }

  // Puts stones on the board as if they had been played, in move order, for positions that
  // would take many presses to reach.
  static void Place_Moves(std::initializer_list<int32_t> codes) {
    for (const int32_t code : codes) {
      ++step;
      QiZi_Step[step] = code;
      QiZi[Code_Row(code)][Code_Line(code)] = step % 2 == 1 ? BLACK : WHITE;
    }
  }
};
