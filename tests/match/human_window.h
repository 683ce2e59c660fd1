// The main window for the tests of the person's moves: shown offscreen with the whole board
// on its surface, and positions reached without pressing every move.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>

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
  // The empty crossing nearest the centre, the first in scan order among equals.
  static QPoint Free_Crossing_Near_Centre() {
    const int32_t centre = MAX / 2 + 1;
    QPoint best;
    int32_t best_distance = 1 << 30;
    for (int32_t Row = 1; Row <= MAX; ++Row)
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        const int32_t d = (Row - centre) * (Row - centre) + (Line - centre) * (Line - centre);
        if (QiZi[Row][Line] > 2 && d < best_distance) {
          best_distance = d;
          best = {Row, Line};
        }
      }
    return best;
  }
};
