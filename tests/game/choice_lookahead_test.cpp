// The six lookahead procedures: what they leave behind, their bonuses and their penalties.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/lookahead.h"
#include "game/self_play.h"
#include "game/static_scores.h"
#include "tests/game/choice_board.h"

namespace {

using namespace choice_test;

// The full static evaluation of a turn, as the lookahead expects to find it.
void Static_Evaluation() {
  c_initFen_AND_CerterFen();
  c_LaJiFen();
  c_Pre_One_Fen(1 - isfirst);
  c_Pre_One_Fen(isfirst);
  c_ZhiMing_Fen(1 - isfirst);
  c_ZhiMing_Fen(isfirst);
}

class Lookahead : public ::testing::Test {
 protected:
  void SetUp() override {
    Fresh_Game();
    Deeps = 100;
    tot = 60;
    Set_JiBie = 60;
    step = 30;
    QiangZhi = 0;
  }
  void TearDown() override { Set_Start_Values(); }
};

// Black (the own side, isfirst 0) has a live three on line 8 and a lone stone at (3,3);
// white has a live three on line 12.
void Two_Live_Threes() {
  isfirst = 0;
  Put({{7, 8}, {8, 8}, {9, 8}, {3, 3}}, BLACK);
  Put({{7, 12}, {8, 12}, {9, 12}}, WHITE);
}

TEST_F(Lookahead, FixedDepthRewardsAThreatThatOutlastsTheReply) {
  Two_Live_Threes();
  Static_Evaluation();
  const Snapshot before = Snapshot::Take();
  c_Pre_One_One_Fen(1);
  // The open four forces the block and still leaves a five: four units of BBBB.
  EXPECT_EQ(QiZiFen_J[10][8] - before.J[10][8], 4 * BBBB);
  EXPECT_EQ(QiZiFen_J[6][8] - before.J[6][8], 4 * BBBB);
  // Beside the lone stone the own side still ends with an open-four threat, but white's
  // open four comes first: no bonus.
  EXPECT_GT(before.J[4][4], 4 * GGGG) << "a candidate";
  EXPECT_EQ(QiZiFen_J[4][4], before.J[4][4]);
  EXPECT_EQ(QiZiFen_F, before.F) << "WhoIsIt 1 credits the own values only";
}

TEST_F(Lookahead, FixedDepthForTheOtherSideCreditsTheOpposingValues) {
  Two_Live_Threes();
  isfirst = 1;  // the caller's swap: white's candidates, seen from white's side
  Static_Evaluation();
  const Snapshot before = Snapshot::Take();
  c_Pre_One_One_Fen(2);
  EXPECT_EQ(QiZiFen_F[10][12] - before.F[10][12], 4 * BBBB);
  EXPECT_EQ(QiZiFen_J, before.J) << "WhoIsIt 2 credits the opposing values only";
  EXPECT_EQ(isfirst, 1);
}

// White (the opponent, isfirst 0) has a four on line 10 closed by a black stone, so any
// own candidate elsewhere lets white make five with its first reply.
void Opponent_Four(Crossing candidate, int32_t J, int32_t F) {
  isfirst = 0;
  Put({{2, 10}, {3, 10}, {4, 10}, {5, 10}}, WHITE);
  Put({{1, 10}}, BLACK);
  c_initFen_AND_CerterFen();
  c_LaJiFen();
  QiZiFen_J[candidate.first][candidate.second] = J;
  QiZiFen_F[candidate.first][candidate.second] = F;
}

TEST_F(Lookahead, AttackAgainstAttackAllButErasesALosingCandidate) {
  struct Case {
    int32_t tot, Deeps, pairs, J, F;
  };
  // Each pair divides by 64 - 4 x pair, then by 64: 2 BBBB gives 8,738, then 2, then 0.
  const Case cases[] = {{0, 90, 0, 2 * BBBB, 3 * BBBB},
                        {2, 100, 1, 8738, 13107},
                        {14, 100, 2, 2, 3},
                        {26, 100, 3, 0, 0},
                        // 210 div 12 is 17 pairs; the cap stops before the divisor reaches 0.
                        {200, 100, 15, 0, 0}};
  for (const Case &c : cases) {
    SetUp();
    tot = c.tot;
    Deeps = c.Deeps;
    ASSERT_EQ(Forcing_Pairs(12), c.pairs);
    Opponent_Four({12, 12}, 2 * BBBB, 3 * BBBB);
    QiangZhi = 15;
    c_Pre_NJ_NJ_Fen();
    EXPECT_EQ(QiZiFen_J[12][12], c.J) << c.pairs << " pairs";
    EXPECT_EQ(QiZiFen_F[12][12], c.F) << c.pairs << " pairs";
  }
}

TEST_F(Lookahead, WeighingAgainstAttackScalesALosingCandidateDown) {
  struct Case {
    int32_t tot, A, J, F;
  };
  const Case cases[] = {
      // |6 + 100 - 90| div 8: two pairs. Pair 1: J div 6 * 3 is above 8 CCCC, so
      // 8 CCCC div 6 * 3; pair 2: div 6 * 4.
      {6, 2, (8 * CCCC / 6 * 3) / 6 * 4, (15 * CCCC / 6 * 3) / 6 * 4},
      // 145 div 8 is 18 pairs, capped at 15, and 15 is the A of every factor: pair 1 gives
      // 8 CCCC div 45 * 16 = 2,982,608 and 15 CCCC div 45 * 16 = 5,592,400, pair 15 ends
      // at 240 and 480 (with A = 18 and 18 pairs both would end at 0).
      {135, 15, 240, 480},
  };
  for (const Case &c : cases) {
    SetUp();
    tot = c.tot;
    ASSERT_EQ(Forcing_Pairs(8), c.A);
    Opponent_Four({12, 12}, 2 * BBBB, 15 * CCCC);
    QiangZhi = 15;
    c_Pre_NJF_NJ_Fen();
    EXPECT_EQ(QiZiFen_J[12][12], c.J) << c.A << " pairs";
    EXPECT_EQ(QiZiFen_F[12][12], c.F) << c.A << " pairs";
  }
}

TEST_F(Lookahead, AttackAgainstAWeighingOpponentRewardsAForcedFive) {
  // An open four wins in the first pair; a four-plus-three wins in the second, after the
  // block of the four and the open four made from the three.
  struct Case {
    std::string name;
    std::function<void()> position;
    Crossing candidate;
    int32_t bonus;
  };
  const Case cases[] = {
      {"open four",
       [] {
         Put({{7, 8}, {8, 8}, {9, 8}}, BLACK);
       },
       {10, 8},
       15 * BBBB},
      {"four plus three",
       [] {
         Put({{5, 5}, {6, 5}, {7, 5}, {8, 6}, {8, 7}}, BLACK);
         Put({{4, 5}, {12, 12}}, WHITE);
       },
       {8, 5},
       14 * BBBB},
  };
  for (const Case &c : cases) {
    SetUp();
    isfirst = 0;
    c.position();
    Static_Evaluation();
    const Snapshot before = Snapshot::Take();
    QiangZhi = 15;
    c_Pre_NJ_NJF_Fen();
    const auto [Row, Line] = c.candidate;
    EXPECT_EQ(QiZiFen_J[Row][Line] - before.J[Row][Line], c.bonus) << c.name;
    EXPECT_EQ(QiZiFen_F, before.F) << c.name;
  }
}

TEST_F(Lookahead, NoPairsOrNoCandidatesChangeNothing) {
  const std::pair<const char *, void (*)()> forcing[] = {
      {"NJ_NJ", c_Pre_NJ_NJ_Fen}, {"NJ_NJF", c_Pre_NJ_NJF_Fen}, {"NJF_NJ", c_Pre_NJF_NJ_Fen}};
  for (auto [name, procedure] : forcing) {
    SetUp();
    Two_Live_Threes();
    tot = 0;
    Deeps = 90;  // tot + Deeps = 90: no pairs
    Static_Evaluation();
    const Snapshot before = Snapshot::Take();
    QiangZhi = 15;
    procedure();
    EXPECT_EQ(QiZiFen_J, before.J) << name;
    EXPECT_EQ(QiZiFen_F, before.F) << name;
    EXPECT_EQ(QiZi, before.board) << name;
  }
  const std::pair<const char *, void (*)(int32_t)> fixed[] = {
      {"One_One", c_Pre_One_One_Fen},
      {"Two_Two", c_Pre_Two_Two_Fen},
      {"Three_Three", c_Pre_Three_Three_Fen}};
  for (auto [name, procedure] : fixed) {
    SetUp();
    c_initFen_AND_CerterFen();
    c_LaJiFen();
    const Snapshot before = Snapshot::Take();
    procedure(1);
    EXPECT_EQ(QiZiFen_J, before.J) << name << " on the empty board";
    EXPECT_EQ(QiZiFen_F, before.F) << name << " on the empty board";
  }
}

TEST(ForcingPairs, CappedAtFifteen) {
  tot = 135;
  Deeps = 100;
  EXPECT_EQ(Forcing_Pairs(12), 12);
  EXPECT_EQ(Forcing_Pairs(8), 15);
  tot = 0;
  Deeps = 30;
  EXPECT_EQ(Forcing_Pairs(12), 5);
  Set_Start_Values();
}

// Every procedure, on a position from a real game, in both orientations: board and isfirst
// come back as they were, no random draw is taken, and the tables change only at the
// procedure's candidates.
TEST_F(Lookahead, LeavesBoardAndSideAndTouchesOnlyItsCandidates) {
  const int32_t Rand_F = 4 * EEEE;  // points above 90
  struct Procedure {
    const char *name;
    std::function<void()> run;
    int32_t quiet;  // QiangZhi while it runs
    std::function<bool(int32_t J, int32_t F)> candidate;
  };
  const Procedure procedures[] = {
      {"One_One 1", [] { c_Pre_One_One_Fen(1); }, 0,
       [](int32_t J, int32_t F) { return J > 64 || F > 64; }},
      {"One_One 2", [] { c_Pre_One_One_Fen(2); }, 0,
       [](int32_t J, int32_t F) { return J > 64 || F > 64; }},
      {"Two_Two 1", [] { c_Pre_Two_Two_Fen(1); }, 0,
       [](int32_t J, int32_t F) { return J + F > EEEE; }},
      {"Three_Three 2", [] { c_Pre_Three_Three_Fen(2); }, 0,
       [](int32_t J, int32_t F) { return J + F > 4 * EEEE; }},
      {"NJ_NJ", c_Pre_NJ_NJ_Fen, 15, [](int32_t J, int32_t) { return J > BBBB; }},
      {"NJ_NJF", c_Pre_NJ_NJF_Fen, 15, [](int32_t J, int32_t) { return J > 6 * EEEE; }},
      {"NJF_NJ", c_Pre_NJF_NJ_Fen, 15,
       [=](int32_t J, int32_t F) { return J > 4 * EEEE || F > Rand_F; }},
  };
  // A middle game of the computer against itself, stopped after 24 moves.
  Set_JiBie = 60;
  tot = 60;
  Start_Self_Play();
  End_Kind end;
  while (step < 24) ASSERT_EQ(Self_Play_Move(end), Self_Play_State::Going_On);
  const Board_Grid position = QiZi;
  tot = 135;
  for (const Procedure &p : procedures) {
    for (int32_t side : {0, 1}) {
      QiZi = position;
      isfirst = side;
      Deeps = 100;
      QiangZhi = p.quiet;
      Static_Evaluation();
      const Snapshot before = Snapshot::Take();
      Random_Generator untouched = Program_Random;
      p.run();
      EXPECT_EQ(QiZi, before.board) << p.name;
      EXPECT_EQ(isfirst, side) << p.name;
      // The lines of play are deterministic: the turn's two draws are the only ones.
      EXPECT_EQ(Program_Random.Below(1 << 30), untouched.Below(1 << 30)) << p.name;
      int changed = 0;
      for (int32_t Row = -4; Row <= 26; ++Row) {
        for (int32_t Line = -4; Line <= 26; ++Line) {
          const bool may_change = Row >= 1 && Row <= MAX && Line >= 1 && Line <= MAX &&
                                  before.board[Row][Line] == EMPTY &&
                                  p.candidate(before.J[Row][Line], before.F[Row][Line]);
          if (QiZiFen_J[Row][Line] != before.J[Row][Line] ||
              QiZiFen_F[Row][Line] != before.F[Row][Line]) {
            ++changed;
            EXPECT_TRUE(may_change) << p.name << " side " << side << " at " << Row << "," << Line;
          }
        }
      }
      // Black, the side to move in this position, finds lines worth a bonus.
      if (p.quiet == 0 && side == 0) {
        EXPECT_GT(changed, 0) << p.name;
      }
    }
  }
}

// Black, the own side, holds four open fours: eight crossings that make five. However the
// line of play from any candidate goes, white's blocks cannot take them all, so the own side
// ends with a five to play and every candidate earns the bonus of the top row.
TEST_F(Lookahead, FixedDepthTopBonusByDepthAndTable) {
  struct Case {
    const char *name;
    void (*procedure)(int32_t);
    int32_t WhoIsIt, bonus;
    bool (*candidate)(int32_t J, int32_t F);
  };
  const Case cases[] = {
      {"One_One 1", c_Pre_One_One_Fen, 1, 4 * BBBB,
       [](int32_t J, int32_t F) { return J > 4 * GGGG || F > 4 * GGGG; }},
      {"Two_Two 1", c_Pre_Two_Two_Fen, 1, 2 * BBBB,
       [](int32_t J, int32_t F) { return J + F > EEEE; }},
      {"Two_Two 2", c_Pre_Two_Two_Fen, 2, 2 * BBBB,
       [](int32_t J, int32_t F) { return J + F > EEEE; }},
      {"Three_Three 1", c_Pre_Three_Three_Fen, 1, BBBB,
       [](int32_t J, int32_t F) { return J + F > 4 * EEEE; }},
      {"Three_Three 2", c_Pre_Three_Three_Fen, 2, BBBB,
       [](int32_t J, int32_t F) { return J + F > 4 * EEEE; }},
  };
  for (const Case &c : cases) {
    SetUp();
    isfirst = 0;
    for (int32_t Line : {2, 6, 10, 14}) Put({{5, Line}, {6, Line}, {7, Line}, {8, Line}}, BLACK);
    Static_Evaluation();
    const Snapshot before = Snapshot::Take();
    c.procedure(c.WhoIsIt);
    const Board_Grid &credited = c.WhoIsIt == 1 ? QiZiFen_J : QiZiFen_F;
    const Board_Grid &untouched = c.WhoIsIt == 1 ? QiZiFen_F : QiZiFen_J;
    const Board_Grid &credited_before = c.WhoIsIt == 1 ? before.J : before.F;
    EXPECT_EQ(untouched, c.WhoIsIt == 1 ? before.F : before.J) << c.name;
    int candidates = 0;
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        const bool is_candidate = before.board[Row][Line] == EMPTY &&
                                  c.candidate(before.J[Row][Line], before.F[Row][Line]);
        candidates += is_candidate;
        EXPECT_EQ(credited[Row][Line] - credited_before[Row][Line], is_candidate ? c.bonus : 0)
            << c.name << " at " << Row << "," << Line;
      }
    }
    EXPECT_GT(candidates, 0) << c.name;
  }
}

// Black, the own side, has two stones on line 8; the candidate (9, 8) makes a live three.
// White closes it at (6, 8), the first of the two open-four crossings, and black is left with
// a single four to make at (10, 8): V = 18 (centre score) + 544 (proximity) + 6 EEEE, above
// 4 EEEE and not above 8 EEEE, the lowest row. Two pairs on, black has made the four and white
// has closed it: nothing is left to credit.
TEST_F(Lookahead, FixedDepthLowestRowAndNothing) {
  struct Case {
    const char *name;
    void (*procedure)(int32_t);
    int32_t bonus;
  };
  const Case cases[] = {{"One_One", c_Pre_One_One_Fen, 2 * EEEE},
                        {"Two_Two", c_Pre_Two_Two_Fen, 0}};
  for (const Case &c : cases) {
    SetUp();
    isfirst = 0;
    Put({{7, 8}, {8, 8}}, BLACK);
    Static_Evaluation();
    const Snapshot before = Snapshot::Take();
    c.procedure(1);
    EXPECT_EQ(QiZiFen_J[9][8] - before.J[9][8], c.bonus) << c.name;
    EXPECT_EQ(QiZiFen_F, before.F) << c.name;
  }
}

// A 7-line board full but for a few crossings, with no five possible for either side: every
// line of play runs out of crossings before its end, which ends it with no bonus and no
// penalty, and no stone lands outside the playing area.
TEST_F(Lookahead, ALineWithNowhereToGoChangesNothing) {
  // Line by line, Row 1 first; the dots are the empty crossings in the order they are used.
  const char *const lines[7] = {"OXOXOXO", "X1XOXOX", "XOXOX3X", "OXOXOXO",
                                "OXOXOXO", "XOX2XOX", "XOXOXOX"};
  const std::pair<const char *, std::function<void()>> procedures[] = {
      {"One_One", [] { c_Pre_One_One_Fen(1); }},
      {"Two_Two", [] { c_Pre_Two_Two_Fen(1); }},
      {"Three_Three", [] { c_Pre_Three_Three_Fen(2); }},
      {"NJ_NJ", c_Pre_NJ_NJ_Fen},
      {"NJ_NJF", c_Pre_NJ_NJF_Fen},
      {"NJF_NJ", c_Pre_NJF_NJ_Fen},
  };
  for (char empties = '1'; empties <= '3'; ++empties) {
    for (const auto &[name, procedure] : procedures) {
      Fresh_Game(7);
      isfirst = 0;
      step = 46;
      tot = 135;
      Deeps = 100;
      QiangZhi = 15;
      for (int32_t Line = 1; Line <= 7; ++Line) {
        for (int32_t Row = 1; Row <= 7; ++Row) {
          const char cell = lines[Line - 1][Row - 1];
          QiZi[Row][Line] = cell == 'X'       ? BLACK
                            : cell == 'O'     ? WHITE
                            : cell <= empties ? EMPTY
                                              : BLACK;
        }
      }
      Static_Evaluation();
      // Make every empty crossing a candidate of every procedure.
      for (int32_t Row = 1; Row <= 7; ++Row) {
        for (int32_t Line = 1; Line <= 7; ++Line) {
          if (QiZi[Row][Line] == EMPTY) QiZiFen_J[Row][Line] = QiZiFen_F[Row][Line] = 2 * BBBB;
        }
      }
      const Snapshot before = Snapshot::Take();
      procedure();
      const std::string what = std::string(name) + " with " + empties + " empty";
      EXPECT_EQ(QiZi, before.board) << what;
      EXPECT_EQ(isfirst, 0) << what;
      EXPECT_EQ(QiZiFen_J, before.J) << what;
      EXPECT_EQ(QiZiFen_F, before.F) << what;
    }
  }
}

}  // namespace
