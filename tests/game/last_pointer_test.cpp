// The stones of the deciding line: fives and overlines along the direction Find_Five left,
// and the first two threes of a double three in the counters' scan order.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "board_fixture.h"
#include "game/find.h"

namespace {

using Last_Pointer_Test = Board_Test;

std::array<int32_t, 6> Last_Codes() {
  return {Last_P[1], Last_P[2], Last_P[3], Last_P[4], Last_P[5], Last_P[6]};
}

struct Placed_Line {
  int32_t Row, Line, direction;
  std::string_view pattern;
};

struct Line_Case {
  const char *name;
  int32_t rules;
  std::vector<Placed_Line> lines;  // the stones of the first line's colour
  int32_t Row, Line;               // the game-ending stone
  int32_t kind;
  std::array<int32_t, 6> codes;  // Last_P[6] starts as 4242
};

TEST_F(Last_Pointer_Test, FivesAndOverlines) {
  const Line_Case cases[] = {
      {"five across", 0, {{4, 8, 100, "XXXXX"}}, 6, 8, 5, {408, 508, 608, 708, 808, 4242}},
      {"five down", 0, {{10, 3, 200, "XXXXX"}}, 10, 7, 5, {1003, 1004, 1005, 1006, 1007, 4242}},
      {"five rising", 0, {{5, 9, 300, "XXXXX"}}, 7, 7, 5, {509, 608, 707, 806, 905, 4242}},
      {"five falling into the corner", 0, {{11, 11, 400, "OOOOO"}}, 15, 15, 5,
       {1111, 1212, 1313, 1414, 1515, 4242}},
      {"seven, rule on: six from the run's low end", 1, {{3, 8, 100, "XXXXXXX"}}, 6, 8, 6,
       {308, 408, 508, 608, 708, 808}},
      {"six, rule off: a five from the low end", 0, {{3, 8, 100, "XXXXXX"}}, 8, 8, 5,
       {308, 408, 508, 608, 708, 4242}},
      {"a seven whose low end lies outside the window", 1, {{1, 8, 100, "XXXXXXX"}}, 7, 8, 6,
       {208, 308, 408, 508, 608, 708}},
      {"a shorter run before the five is dropped", 0, {{2, 8, 100, "XX.XXXXX"}}, 7, 8, 5,
       {508, 608, 708, 808, 908, 4242}},
      {"two fives mark the direction found last", 0,
       {{4, 8, 100, "XXXXX"}, {8, 4, 200, "XXXXX"}}, 8, 8, 5, {804, 805, 806, 807, 808, 4242}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh_Board(15, c.rules);
    for (const Placed_Line &l : c.lines) Put_Line(l.Row, l.Line, l.direction, l.pattern);
    const int32_t colour = c.lines.front().pattern[0] == 'X' ? BLACK : WHITE;
    Last_P[6] = 4242;
    Find_Five(c.Row, c.Line, colour);
    Find_LastPointer(c.Row, c.Line, colour, c.kind);
    EXPECT_EQ(Last_Codes(), c.codes);
  }
}

struct Three_Case {
  const char *name;
  std::initializer_list<std::string_view> picture;  // Rows 4..12 by Lines 4..12; (8, 8) centred
  int32_t huo3s, tiao3s;                            // as Find_2Hou3 leaves them
  std::array<int32_t, 6> codes;
};

TEST_F(Last_Pointer_Test, DoubleThrees) {
  const Three_Case cases[] = {
      // A live three across, middle first, and a split three down: after the gap, before
      // it, then the outer stone.
      {"live and split",
       {".........", ".........", "....X....", ".........", "...XXX...", "....X....", ".........",
        ".........", "........."},
       101,
       201,
       {808, 908, 708, 808, 806, 809}},
      // Two split threes: the gap (8, 7) is visited before the gap (9, 8).
      {"two split threes",
       {".........", ".........", "....X....", ".........", "...XX.X..", "....X....", ".........",
        ".........", "........."},
       0,
       202,
       {808, 806, 809, 1008, 808, 708}},
      // Three live threes: the falling one (middle (7, 7)) and the vertical one (middle
      // (8, 7)) come before the horizontal one (middle (9, 8)), which is left out.
      {"three live threes",
       {".........", ".........", "..X.X....", "...XX....", "....XXX..", ".........", ".........",
        ".........", "........."},
       103,
       0,
       {707, 808, 606, 807, 808, 806}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh_Board(15, 10);
    Put_Picture(4, 4, c.picture);
    ASSERT_TRUE(Find_2Hou3(8, 8, BLACK));
    EXPECT_EQ(FindHuo3s, c.huo3s);
    EXPECT_EQ(FindTiao3s, c.tiao3s);
    Find_LastPointer(8, 8, BLACK, 3);
    EXPECT_EQ(Last_Codes(), c.codes);
  }
}

}  // namespace
