// A board drawn as text for the scoring and scan tests: one string per Line, one character
// per Row ('X' black, 'O' white, '.' empty, 'd' dead), plus the globals the passes read.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/globals.h"
#include "game/new_board.h"
#include "game/static_scores.h"

inline void Set_Board(std::initializer_list<std::string> lines) {
  MAX = static_cast<int32_t>(lines.size());
  Build_Centre_Scores(true);
  Reset_Board();
  int32_t Line = 1;
  for (const std::string &text : lines) {
    EXPECT_EQ(static_cast<int32_t>(text.size()), MAX) << "line " << Line;
    for (int32_t Row = 1; Row <= MAX && Row <= static_cast<int32_t>(text.size()); ++Row) {
      const char c = text[static_cast<std::size_t>(Row - 1)];
      QiZi[Row][Line] = c == 'X' ? BLACK : c == 'O' ? WHITE : c == 'd' ? DEAD : EMPTY;
    }
    ++Line;
  }
}

// An empty board of the given size.
inline void Set_Empty_Board(int32_t size) {
  MAX = size;
  Build_Centre_Scores(true);
  Reset_Board();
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
    step = 30;
    Set_36 = 0;
    Deeps = 100;
    Active_Deeps = 1;
    QiangZhi = 0;
    ShiTong_Row = ShiTong_Line = 0;
    Set_Empty_Board(15);
  }
  void TearDown() override {
    MAX = 15;
    Set_36 = 0;
  }
};
