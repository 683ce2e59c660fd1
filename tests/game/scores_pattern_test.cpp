// The one-move pattern score of a trial stone at (8, 8): fours, threes, their combinations,
// the double-three rule, the false four-three, and the weights by phase and side.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/globals.h"
#include "game/score_word.h"
#include "game/static_scores.h"
#include "tests/game/scores_board.h"

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Stones of the scored side and of the other side around the trial crossing (8, 8).
struct Shape {
  // The trial stone is not listed; the pass puts it at (8, 8) itself.
  Cells scored, other;
};

// With the trial stone this is a run over rows 6 to 8 with free ends, so Find_All is 1 and the
// live count is 1.
const Shape live_three{{{6, 8}, {7, 8}}, {}};
// The gap is at (7, 8). Find_All is 1 again but the live count is 0, hence weights one lower than
// for the live three.
const Shape split_three{{{6, 8}, {9, 8}}, {}};
// The blocker at (4, 8) leaves (9, 8) as the one completing crossing, so Find_All is 10.
const Shape closed_four{{{5, 8}, {6, 8}, {7, 8}}, {{4, 8}}};
// Both (4, 8) and (9, 8) complete a five, so Find_All is 20.
const Shape open_four{{{5, 8}, {6, 8}, {7, 8}}, {}};
const Shape double_three{{{6, 8}, {7, 8}, {8, 6}, {8, 7}}, {}};
const Shape four_three{{{5, 8}, {6, 8}, {7, 8}, {8, 6}, {8, 7}}, {{4, 8}}};
// The stones at (9, 9) and (10, 10) add a diagonal three, which makes Find_All 12.
const Shape four_two_threes{{{5, 8}, {6, 8}, {7, 8}, {8, 6}, {8, 7}, {9, 9}, {10, 10}}, {{4, 8}}};
// [...XXT.X..]: a four and a live three on the one line.
const Shape four_in_three_line{{{6, 8}, {7, 8}, {10, 8}}, {}};
// A vertical split three through (8, 8) and a vertical four in the next column completed at
// (9, 8): both directions 200, so the pair counts as one three.
const Shape four_beside_split{{{8, 6}, {8, 9}, {9, 4}, {9, 5}, {9, 6}, {9, 7}}, {{9, 3}}};

struct Pattern_Case {
  const char *name;
  const Shape *shape;
  int32_t colour;  // colour of the scored side
  int32_t isfirst;
  // A ShiTong_Row of 0 stands for no ShiTong point. The tens of Set_36 switch on the double-three
  // rule and the units the overline rule.
  int32_t step, ShiTong_Row, Deeps, Set_36, QiangZhi;
  int32_t added;  // change of the scored side's table at (8, 8)
};

TEST_F(Scores_Test, PatternScoresAtTheTrialCrossing) {
  constexpr int32_t own_black = 0;  // isfirst 0: black is the own side
  constexpr int32_t opp_black = 1;  // isfirst 1: black is the opposing side
  // Many rows come in pairs on either side of a strict limit: step 24 and 25, or Deeps 30 and 31,
  // 40 and 41, 50 and 51, 55 and 56. The early opposing live three is 6 * DDDD + 9 * EEEE = 393216
  // + 36864 = 430080.
  const Pattern_Case cases[] = {
      {"own live three late", &live_three, BLACK, own_black, 30, 0, 100, 0, 0, 9 * EEEE},
      {"own live three early", &live_three, BLACK, own_black, 10, 0, 100, 0, 0, 6 * DDDD},
      {"own live three, ShiTong", &live_three, BLACK, own_black, 30, 3, 100, 0, 0, 6 * DDDD},
      {"opposing live three early", &live_three, BLACK, opp_black, 10, 0, 100, 0, 0, 430080},
      {"opposing live three late", &live_three, BLACK, opp_black, 30, 0, 100, 0, 0, 9 * EEEE},
      {"opposing live three, ShiTong", &live_three, BLACK, opp_black, 10, 3, 100, 0, 0, 9 * EEEE},
      {"own split three late", &split_three, BLACK, own_black, 25, 0, 100, 0, 0, 8 * EEEE},
      {"own split three early", &split_three, BLACK, own_black, 24, 0, 100, 0, 0, 5 * DDDD},
      {"opposing split three early", &split_three, BLACK, opp_black, 24, 0, 100, 0, 0,
       5 * DDDD + 8 * EEEE},
      {"own four late", &closed_four, BLACK, own_black, 30, 0, 100, 0, 0, 6 * EEEE},
      {"own four late, forcing", &closed_four, BLACK, own_black, 30, 0, 100, 0, 15, 21 * EEEE},
      {"own four early", &closed_four, BLACK, own_black, 10, 0, 100, 0, 0, 4 * DDDD},
      {"own four early, forcing", &closed_four, BLACK, own_black, 10, 0, 100, 0, 15, 19 * DDDD},
      {"own four, ShiTong", &closed_four, BLACK, own_black, 30, 2, 100, 0, 0, 4 * DDDD},
      {"opposing four early", &closed_four, BLACK, opp_black, 10, 0, 100, 0, 0,
       4 * DDDD + 6 * EEEE},
      {"opposing four late", &closed_four, BLACK, opp_black, 30, 0, 100, 0, 0, 6 * EEEE},
      {"own open four", &open_four, BLACK, own_black, 30, 0, 100, 0, 0, 8 * BBBB + 8 * CCCC},
      {"own open four, depth 51", &open_four, BLACK, own_black, 30, 0, 51, 0, 0,
       8 * BBBB + 8 * CCCC},
      {"opposing open four, depth 55", &open_four, BLACK, opp_black, 30, 0, 55, 0, 0, 8 * BBBB},
      {"opposing open four, depth 56", &open_four, BLACK, opp_black, 30, 0, 56, 0, 0,
       8 * BBBB + 8 * CCCC},
      {"own open four, depth 31", &open_four, BLACK, own_black, 30, 0, 31, 0, 0, 8 * BBBB},
      {"own open four, depth 30", &open_four, BLACK, own_black, 30, 0, 30, 0, 0, 0},
      {"own double three", &double_three, BLACK, own_black, 30, 0, 41, 0, 0, 2 * DDDD},
      {"own double three, depth 40", &double_three, BLACK, own_black, 30, 0, 40, 0, 0, 0},
      {"opposing double three", &double_three, BLACK, opp_black, 30, 0, 41, 0, 0, 14 * DDDD},
      {"black double three under the rule", &double_three, BLACK, own_black, 30, 0, 100, 10, 0, 0},
      {"white double three under the rule", &double_three, WHITE, 1, 30, 0, 100, 10, 0, 2 * DDDD},
      {"own four plus three", &four_three, BLACK, own_black, 30, 0, 51, 0, 0, 8 * CCCC},
      {"own four plus three, depth 50", &four_three, BLACK, own_black, 30, 0, 50, 0, 0, 0},
      {"opposing four plus three, depth 55", &four_three, BLACK, opp_black, 30, 0, 55, 0, 0, 0},
      {"opposing four plus three, depth 56", &four_three, BLACK, opp_black, 30, 0, 56, 0, 0,
       8 * CCCC},
      {"black four plus three under the rule", &four_three, BLACK, own_black, 30, 0, 100, 10, 0,
       8 * CCCC},
      {"four and two threes", &four_two_threes, BLACK, own_black, 30, 0, 100, 0, 0,
       8 * CCCC + 2 * DDDD},
      {"black four and two threes under the rule", &four_two_threes, BLACK, own_black, 30, 0, 100,
       11, 0, 0},
      {"four and live three on one line", &four_in_three_line, BLACK, own_black, 30, 0, 100, 0, 0,
       9 * EEEE},
      {"four beside a split three, same direction", &four_beside_split, BLACK, own_black, 30, 0,
       100, 0, 0, 8 * EEEE},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Set_Empty_Board(15);
    isfirst = c.isfirst;
    step = c.step;
    ShiTong_Row = c.ShiTong_Row;
    Deeps = c.Deeps;
    Set_36 = c.Set_36;
    QiangZhi = c.QiangZhi;
    // The stones have to be down before Base_Scores, since their proximity scores lift (8, 8) over
    // the filter of the pass; the live three gives it 512 + 32.
    for (auto [r, l] : c.shape->scored) QiZi[r][l] = c.colour;
    // The two colours are 0 and 1, so 1 - colour is the other one.
    for (auto [r, l] : c.shape->other) QiZi[r][l] = 1 - c.colour;
    Base_Scores();
    const bool own = c.colour == 1 - isfirst;
    const Board_Grid board = QiZi;
    // These are copies, because the pass adds to the tables in place; the references taken after
    // it read the new values.
    const Board_Grid scored_before = own ? QiZiFen_J : QiZiFen_F;
    const Board_Grid other_before = own ? QiZiFen_F : QiZiFen_J;
    c_Pre_One_Fen(c.colour);
    const Board_Grid &scored = own ? QiZiFen_J : QiZiFen_F;
    const Board_Grid &other = own ? QiZiFen_F : QiZiFen_J;
    // Every trial stone must be gone again, or later passes would score a position that was never
    // played.
    EXPECT_TRUE(QiZi == board);
    // Taking the difference leaves out the centre and proximity scores, so the expected value is
    // the pattern score alone.
    EXPECT_EQ(scored[8][8] - scored_before[8][8], c.added);
    // The whole other table is compared, as scoring one side must not touch the other side's
    // values at any crossing.
    EXPECT_TRUE(other == other_before);
  }
}

}  // namespace
