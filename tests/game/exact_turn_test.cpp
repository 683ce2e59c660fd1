// The computer's move and its tables are those of the straightforward evaluation, on the
// positions and lines of play where kept tables once went stale.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/globals.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "game/place_stone.h"
#include "game/random.h"
#include "game/self_play.h"
#include "tests/game/reference_turn.h"

namespace {

struct Position {
  int32_t lines, rules, level, points, human, clock;
  uint32_t generator;
};

// A game running with the moves played in order, black first; the computer, 1 - isfirst, is
// to move, and the last move is the person's.
void Lay(const Position &p, std::initializer_list<int32_t> moves) {
  MAX = p.lines;
  Build_Centre_Scores(true);
  Reset_Board();
  step = 0;
  InTheWork = 1;
  Set_36 = p.rules;
  Set_JiBie = p.level;
  tot = p.points;
  isfirst = p.human;
  ZG_Rdm = p.clock;
  Program_Random = Random_Generator{p.generator};
  for (const int32_t code : moves) {
    Place_Stone(code, step % 2 == 0 ? BLACK : WHITE);
    Mouse_X = Code_Row(code);
    Mouse_Y = Code_Line(code);
  }
}

TEST(ExactTurn, ElevenLinesDoubleThreeRuleChoosesTheStraightforwardMove) {
  Lay({11, 10, 82, 114, 0, 9, 3979530203u}, {507, 705, 605, 306, 503, 407, 805, 707, 504, 302});
  reference::Turn_Outcome engine;
  EXPECT_EQ(reference::Compare_Turn(&engine), "");
  EXPECT_EQ(engine.code, 706);
}

TEST(ExactTurn, FifteenLinesOverlineRuleScoresAsStraightforward) {
  Lay({15, 1, 91, 133, 1, 93, 2605167314u},
      {808, 907, 709, 909, 711, 811, 613, 912, 1014, 911, 809});
  reference::Turn_Outcome engine;
  EXPECT_EQ(reference::Compare_Turn(&engine), "");
  EXPECT_EQ(engine.code, 710);
  EXPECT_EQ(engine.state.QiZiFen_J[9][10], 265298);
  EXPECT_EQ(engine.state.QiZiFen_F[9][10], 1234);
}

TEST(ExactTurn, SameChoiceTwiceInARowScoresAlike) {
  Lay({9, 11, 60, 60, 1, 188, 0u},
      {207, 803, 106, 305, 602, 902, 603, 705, 704, 504, 403, 205, 801, 206, 706, 903});
  const Game_State state = Program_State;
  const Random_Generator random = Program_Random;
  for (int32_t turn = 1; turn <= 2; ++turn) {
    reference::Turn_Outcome engine;
    EXPECT_EQ(reference::Compare_Turn(&engine), "") << "turn " << turn;
    EXPECT_EQ(engine.state.QiZiFen_J[1][5], 2118) << "turn " << turn;
    // The second turn starts where the first began, with the engine's tables kept.
    Program_State = state;
    Program_Random = random;
  }
}

// A strongest-settings game on 21 lines, rules off, played by the engine as the program
// plays it; from move `first` on each turn is compared with the straightforward turn from the
// same state. The moves before are the engine's alone: the straightforward evaluation is slow
// in the sanitized build, whose self-check recounts the kept tables after every update anyway.
void Expect_Game_Follows_Straightforward(uint32_t generator, int32_t first, int32_t last) {
  MAX = 21;
  Build_Centre_Scores(true);
  Set_JiBie = 100;
  tot = 135;
  Set_36 = 0;
  Start_Self_Play();
  Program_Random = Random_Generator{generator};
  End_Kind end = END_NONE;
  for (Self_Play_State state = Self_Play_State::Going_On;
       state == Self_Play_State::Going_On && step < last;) {
    const int32_t before = step;
    if (step + 1 < first) {
      state = Self_Play_Move(end);
      continue;
    }
    const reference::Turn_Outcome straightforward = reference::Straightforward_Turn();
    state = Self_Play_Move(end);
    ASSERT_EQ(step, before + 1);
    ASSERT_EQ(reference::Turn_Difference(reference::Played_Turn(), straightforward, false), "")
        << "move " << step;
  }
  EXPECT_EQ(step, last);
}

TEST(ExactTurn, StrongestTwentyOneLineGameFromGeneratorStateZero) {
  Expect_Game_Follows_Straightforward(0u, 50, 54);
}

TEST(ExactTurn, StrongestTwentyOneLineGameFromGeneratorStateSeven) {
  Expect_Game_Follows_Straightforward(7u, 57, 60);
}

}  // namespace
