// Board set-up for the game tests: a fresh board of any size with the detectors' globals
// cleared, and stones written as text along one of the four lines or as a picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "game/directions.h"
#include "game/globals.h"
#include "game/new_board.h"

// The cell code of one character: X black, O white, . empty, D dead point, M a warning
// marker (25), # margin. A space leaves the cell as it is.
inline int32_t Fixture_Code(char c) {
  switch (c) {
    case 'X':
      return BLACK;
    case 'O':
      return WHITE;
    case 'D':
      return DEAD;
    case 'M':
      return MARK_DOUBLE_THREE;
    case '#':
      return MARGIN;
    default:
      return EMPTY;
  }
}

// An empty board of `size` lines under the given rules (Set_36), no moves, results cleared.
inline void Fresh_Board(int32_t size = 15, int32_t rules = 0) {
  MAX = size;
  Set_36 = rules;
  Reset_Board();
  step = 0;
  isfirst = 0;
  InTheWork = 0;
  FindHuo3s = FindTiao3s = FindChong4s = 0;
  Find_Six = false;
  Last_P.fill(0);
}

// Writes `pattern` from (Row, Line) onwards along the line of direction code 100 .. 400.
inline void Put_Line(int32_t Row, int32_t Line, int32_t direction, std::string_view pattern) {
  const Direction &d = Direction_Of(direction);
  for (std::size_t j = 0; j < pattern.size(); ++j) {
    if (pattern[j] == ' ') continue;
    const auto k = static_cast<int32_t>(j);
    QiZi[Row + k * d.dr][Line + k * d.dl] = Fixture_Code(pattern[j]);
  }
}

// Writes a picture whose top-left character lands on (Row, Line): each string is one Line
// (growing downwards), each character one Row (growing to the right).
inline void Put_Picture(int32_t Row, int32_t Line, std::initializer_list<std::string_view> rows) {
  int32_t l = Line;
  for (std::string_view text : rows) Put_Line(Row, l++, 100, text);
}

// Every test starts from an empty 15-line board with the rules off.
class Board_Test : public ::testing::Test {
 protected:
  void SetUp() override { Fresh_Board(); }
  void TearDown() override { Fresh_Board(); }
};
