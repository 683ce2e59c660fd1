// Set-up for the scoring and scan tests: the detectors' board fixture plus the centre-score
// table of the board size and the globals that the scoring passes read.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "game/globals.h"
#include "game/new_board.h"
#include "game/static_scores.h"
#include "tests/game/board_fixture.h"

// An empty board of the given size with its centre scores.
inline void Set_Empty_Board(int32_t size) {
  const int32_t first = isfirst;
  const int32_t rules = Set_36;
  Fresh_Board(size, rules);
  isfirst = first;
  Build_Centre_Scores(false);
}

// A square board drawn as a picture, one string per Line (see Put_Picture).
inline void Set_Board(std::initializer_list<std::string_view> lines) {
  Set_Empty_Board(static_cast<int32_t>(lines.size()));
  Put_Picture(1, 1, lines);
}

// The base scores every caller computes before the other passes.
inline void Base_Scores() {
  c_initFen_AND_CerterFen();
  c_LaJiFen();
}

// Start values of every global the passes read, so no test leaks into the next.
class Scores_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    isfirst = 0;
    Set_36 = 0;
    Set_Empty_Board(15);
    step = 30;
    Deeps = 100;
    Active_Deeps = 1;
    QiangZhi = 0;
    ShiTong_Row = ShiTong_Line = 0;
  }
  // The tables go back to their start value too: the null crossing must read 0 in every
  // test that follows, and some tests here write every cell.
  void TearDown() override {
    isfirst = 0;
    Set_36 = 0;
    Set_Empty_Board(15);
    QiZiFen_J.fill({});
    QiZiFen_F.fill({});
  }
};
