// Board set-up for the game tests: a fresh board of any size with the detectors' globals
// cleared, and stones written by crossing, as text along one of the four lines or as a picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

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

// Writes `code` on every crossing given as (Row, Line).
inline void Put(const std::vector<std::pair<int32_t, int32_t>> &crossings, int32_t code) {
  for (auto [Row, Line] : crossings) QiZi[Row][Line] = code;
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

// How many stones of either colour the playing area holds.
inline int32_t Stones_On_Board() {
  int32_t stones = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) stones += QiZi[Row][Line] < MARGIN;
  }
  return stones;
}

// Shares in per cent of black, white and empty crossings on a random board; the rest are
// dead points and warning markers.
struct Board_Mix {
  int32_t black, white, empty;
};

// Dense mixes, so that random boards hold every shape: fives, overlines, threes and fours.
inline constexpr Board_Mix Random_Mixes[] = {
    {45, 30, 20}, {70, 10, 20}, {20, 20, 60}, {10, 55, 25}};

// A fresh board of `size` lines under `rules` with every crossing drawn at random.
inline void Random_Board(std::mt19937 &random, int32_t size, int32_t rules, const Board_Mix &mix) {
  Fresh_Board(size, rules);
  constexpr int32_t others[] = {DEAD, MARK_SIX, MARK_DOUBLE_THREE, MARK_DOUBLE_THREE_OTHER,
                                MARK_SIX_OTHER};
  std::uniform_int_distribution<int32_t> percent(0, 99), other(0, 4);
  for (int32_t Row = 1; Row <= size; ++Row) {
    for (int32_t Line = 1; Line <= size; ++Line) {
      const int32_t p = percent(random);
      int32_t code = others[other(random)];
      if (p < mix.black)
        code = BLACK;
      else if (p < mix.black + mix.white)
        code = WHITE;
      else if (p < mix.black + mix.white + mix.empty)
        code = EMPTY;
      QiZi[Row][Line] = code;
    }
  }
}

// Every test starts from an empty 15-line board with the rules off.
class Board_Test : public ::testing::Test {
 protected:
  void SetUp() override { Fresh_Board(); }
  void TearDown() override { Fresh_Board(); }
};
