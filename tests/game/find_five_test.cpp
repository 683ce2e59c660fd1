// Fives, sixes and sevens in every direction and against the border, with the overline rule
// off and on, and the direction left in the hundreds part of FindChong4s.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board_fixture.h"
#include "game/find.h"

namespace {

using Find_Five_Test = Board_Test;

// A run of `length` stones through (8, 8) along each direction, starting two cells before
// it, for both colours and both settings of the overline rule.
TEST_F(Find_Five_Test, RunsThroughTheStoneInEveryDirection) {
  for (int32_t direction : {100, 200, 300, 400}) {
    for (int32_t length : {5, 6, 7}) {
      for (int32_t rules : {0, 1, 10, 11}) {
        for (int32_t colour : {BLACK, WHITE}) {
          Fresh_Board(15, rules);
          const Direction &d = Direction_Of(direction);
          // The tested stone is the third of the run, so a run of 7 reaches from two cells before
          // it to four after.
          Put_Line(8 - 2 * d.dr, 8 - 2 * d.dl, direction,
                   std::string(static_cast<std::size_t>(length), colour == BLACK ? 'X' : 'O'));
          // A nonzero start value shows that only the hundreds change: a run along direction 300
          // must leave 337.
          FindChong4s = 37;
          // The units digit of the rules switches the overline rule, so a six is still a five
          // under 10 but an overline under 11.
          const bool overline = length > 5 && rules % 10 == 1;
          SCOPED_TRACE(testing::Message() << "direction " << direction << " length " << length
                                          << " rules " << rules << " colour " << colour);
          EXPECT_EQ(Find_Five(8, 8, colour), !overline);
          EXPECT_EQ(Find_Six, overline);
          // The direction is recorded for an overline too, although the call then returns false.
          EXPECT_EQ(FindChong4s, 37 + direction);
          // Asking for the other colour right after an overline also proves that Find_Six is
          // cleared on each call.
          EXPECT_FALSE(Find_Five(8, 8, 1 - colour));
          EXPECT_FALSE(Find_Six);
        }
      }
    }
  }
}

struct Border_Case {
  const char *name;
  int32_t size, rules;
  int32_t start_row, start_line, direction;
  const char *pattern;
  int32_t row, line;  // the stone tested
  bool five, six;
  // Compared with the whole of FindChong4s, not just its hundreds, so the value has to be 0 before
  // the call.
  int32_t hundreds;
};

TEST_F(Find_Five_Test, AgainstTheBorder) {
  // The tested stone sits on the border, so a walk of five cells each way leaves the board: from
  // Row 1 it reaches index -4, from Row 21 index 26. The grid needs margin cells there that match
  // neither colour.
  const Border_Case cases[] = {
      {"five on Rows 1..5", 15, 0, 1, 8, 100, "XXXXX", 1, 8, true, false, 100},
      {"five on Lines 11..15", 15, 0, 8, 11, 200, "XXXXX", 8, 15, true, false, 200},
      {"rising five into the corner", 15, 0, 11, 5, 300, "XXXXX", 15, 1, true, false, 300},
      {"falling five from the corner", 15, 0, 1, 1, 400, "OOOOO", 1, 1, true, false, 400},
      {"four at the edge: the margin is no stone", 15, 0, 1, 8, 100, "XXXX.", 1, 8, false, false,
       0},
      {"six at Rows 10..15, rule on", 15, 1, 10, 8, 100, "XXXXXX", 15, 8, false, true, 100},
      {"five at Rows 17..21 of the largest board", 21, 0, 17, 10, 100, "XXXXX", 21, 10, true, false,
       100},
      {"six in the largest board's corner, rule on", 21, 11, 16, 16, 400, "XXXXXX", 21, 21, false,
       true, 400},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The case of four stones expects 0 straight after a case that left 400, so the test relies on
    // this call to reset FindChong4s.
    Fresh_Board(c.size, c.rules);
    Put_Line(c.start_row, c.start_line, c.direction, c.pattern);
    // The colour comes from the first character, so a pattern has to begin with a stone.
    const int32_t colour = c.pattern[0] == 'X' ? BLACK : WHITE;
    EXPECT_EQ(Find_Five(c.row, c.line, colour), c.five);
    EXPECT_EQ(Find_Six, c.six);
    EXPECT_EQ(FindChong4s, c.hundreds);
  }
}

struct Shape_Case {
  const char *name;
  int32_t rules;
  std::initializer_list<std::string_view> picture;  // Rows 4..12 by Lines 4..12; (8, 8) centred
  bool five, six;
  int32_t chong4s;  // FindChong4s after the call, from 12 before it
};

TEST_F(Find_Five_Test, Shapes) {
  // Within a string the characters step through the Rows, and successive strings step through the
  // Lines. Across is therefore direction 100 and down is 200, which is why a five each way ends at
  // 212. The last case has its five on Rows 9 to 13, beside the tested crossing, and still counts
  // because the search covers five cells on either side.
  const Shape_Case cases[] = {
      {"four, a gap, a fifth stone", 0, {"", "", "", "", ".XXXX.X.."}, false, false, 12},
      {"a marker breaks the run", 0, {"", "", "", "", "...XXMXX."}, false, false, 12},
      {"a dead point breaks the run", 0, {"", "", "", "", "..XXXDX.."}, false, false, 12},
      {"five across and five down: the later direction",
       0,
       {"....X", "....X", "....X", "....X", "XXXXX...."},
       true,
       false,
       212},
      {"rule on: an exact five across is overridden by a six falling",
       1,
       {"", ".X", "..X", "...X", "XXXXX....", ".....X", "......X"},
       false,
       true,
       412},
      {"rule on: a six across hides the exact five down",
       1,
       {"....X", "....X", "....X", "....X", "XXXXXX..."},
       false,
       true,
       112},
      {"rule off: a six across and a five down are both fives",
       0,
       {"....X", "....X", "....X", "....X", "XXXXXX..."},
       true,
       false,
       212},
      {"a five in the window that misses the crossing",
       0,
       {"", "", "", "", "....OXXXXX"},
       true,
       false,
       112},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh_Board(15, c.rules);
    Put_Picture(4, 4, c.picture);
    FindChong4s = 12;
    EXPECT_EQ(Find_Five(8, 8, BLACK), c.five);
    EXPECT_EQ(Find_Six, c.six);
    EXPECT_EQ(FindChong4s, c.chong4s);
  }
}

TEST_F(Find_Five_Test, SixFlagNeverLeaksIntoTheNextCall) {
  Fresh_Board(15, 1);
  Put_Line(3, 8, 100, "XXXXXX");
  EXPECT_FALSE(Find_Five(5, 8, BLACK));
  // The flag must really be set here, or the check after the second call would prove nothing.
  ASSERT_TRUE(Find_Six);
  QiZi[12][12] = BLACK;
  EXPECT_FALSE(Find_Five(12, 12, BLACK));
  EXPECT_FALSE(Find_Six);
}

// The walk written out plainly, cell by cell along each line in turn, writing its
// results into `six` and `chong4s` instead of the globals.
bool Walked_Five(int32_t PRow, int32_t PLine, int32_t which, bool &six, int32_t &chong4s) {
  bool result = false;
  six = false;
  for (int32_t direction : {100, 200, 300, 400}) {
    // An overline ends the search, so a later direction can neither restore the result nor replace
    // the hundreds. With a six along 100 and a five along 200, the answer stays false with
    // hundreds 100.
    if (six) continue;
    const Direction &d = Direction_Of(direction);
    int32_t run = 0;
    // Five cells each way are enough to see at least six stones of any longer run through the
    // crossing.
    for (int32_t k = -5; k <= 5; ++k) {
      if (QiZi[PRow + k * d.dr][PLine + k * d.dl] != which) {
        run = 0;
        continue;
      }
      ++run;
      if (run >= 5) {
        result = true;
        // The tens and units belong to the caller and are kept; a later five overwrites the
        // direction of an earlier one.
        chong4s = chong4s % 100 + direction;
        // The fifth stone has already set the result to true, so the sixth has to take it back.
        // This also cancels an exact five found in an earlier direction.
        if (run >= 6 && Set_36 % 10 == 1) {
          six = true;
          result = false;
        }
      }
    }
  }
  return result;
}

// Random boards of every size and mix, every rule setting, every crossing and both colours,
// with the crossing as drawn (any code) and with a stone of the colour asked about.
TEST_F(Find_Five_Test, AgreesWithTheCellByCellWalk) {
  // A fixed seed repeats the same boards on each run, so a failure can be reproduced.
  std::mt19937 random(2024);
  std::uniform_int_distribution<int32_t> before(0, 999);
  int32_t fives = 0, sixes = 0;
  for (int32_t board = 0; board < 32; ++board) {
    // Sizes run from 7 to 21 in steps of two, and 32 boards give each size four times under each
    // rule setting.
    const int32_t size = 7 + 2 * (board % 8);
    for (int32_t rules : {0, 1, 10, 11}) {
      Random_Board(random, size, rules, Random_Mixes[board % 4]);
      for (int32_t Row = 1; Row <= size; ++Row) {
        for (int32_t Line = 1; Line <= size; ++Line) {
          const int32_t drawn = QiZi[Row][Line];
          for (int32_t crossing : {drawn, BLACK, WHITE}) {
            QiZi[Row][Line] = crossing;
            const Board_Grid board_before = QiZi;
            for (int32_t colour : {BLACK, WHITE}) {
              // Both flags start true, so a side that fails to clear its own shows up as a
              // difference.
              bool six = true;
              int32_t chong4s = before(random);
              // Both sides start from the same random number, so the comparison covers the kept
              // digits, and also the old hundreds when there is no five.
              FindChong4s = chong4s;
              Find_Six = true;
              const bool five = Walked_Five(Row, Line, colour, six, chong4s);
              ASSERT_EQ(Find_Five(Row, Line, colour), five)
                  << "(" << Row << ", " << Line << ") colour " << colour << " rules " << rules;
              ASSERT_EQ(Find_Six, six) << "(" << Row << ", " << Line << ")";
              ASSERT_EQ(FindChong4s, chong4s) << "(" << Row << ", " << Line << ")";
              // The search must leave the board as it was, since the next colour is tested on the
              // same grid.
              ASSERT_TRUE(QiZi == board_before);
              fives += five;
              sixes += six;
            }
          }
          // Put the drawn code back, or the neighbouring crossings would be tested on a different
          // board.
          QiZi[Row][Line] = drawn;
        }
      }
    }
  }
  // Without these minimums the test could pass on boards where both searches simply answer false.
  EXPECT_GT(fives, 1000) << "the boards hold fives";
  EXPECT_GT(sixes, 1000) << "and overlines";
}

}  // namespace
