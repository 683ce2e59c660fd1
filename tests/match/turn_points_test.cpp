// The match counters that each event against the computer changes, with the board factor of
// the board in play and the level in force at the moment of the event.
#include <algorithm>
#include <string>

#include "game/match_points.h"

#include "match/match_events.h"
#include "turn_fixture.h"

namespace {

// Each event changes one counter, or none, and the points by its own rule of the points
// arithmetic, with the board factor of the board in play and the level in force. The rules'
// values themselves are tested with the arithmetic.
TEST_F(Turn_Test, EachEventChangesItsCounterAndItsPoints) {
  enum Counter { NONE, WON, LOST };
  struct Event_Case {
    const char *name;
    void (*event)();
    int32_t person, rules, moves;
    Counter counter;
    int32_t (*points)(int32_t before, int32_t F, int32_t L);
  };
  const Event_Case events[] = {
      {"computer's five", Count_Computer_Five, WHITE, 0, 0, LOST,
       [](int32_t p, int32_t F, int32_t) { return Points_After_Loss(p, F); }},
      {"person's forbidden shape", Count_Person_Forbidden, BLACK, 10, 0, LOST,
       [](int32_t p, int32_t F, int32_t) { return Points_After_Loss(p, F); }},
      {"computer's forbidden shape", Count_Computer_Forbidden, WHITE, 10, 0, WON,
       [](int32_t p, int32_t F, int32_t L) { return p + Win_Bonus(F, L); }},
      {"drawn position", Count_Drawn_Position, WHITE, 0, 0, NONE,
       [](int32_t p, int32_t F, int32_t L) { return p + Win_Bonus(F, L); }},
      {"black's five without the double-three rule", Count_Person_Five, BLACK, 0, 0, WON,
       [](int32_t p, int32_t F, int32_t L) { return p + Five_Bonus(F, L, true, false); }},
      {"black's five under the overline rule alone", Count_Person_Five, BLACK, 1, 0, WON,
       [](int32_t p, int32_t F, int32_t L) { return p + Five_Bonus(F, L, true, false); }},
      {"black's five under the double-three rule", Count_Person_Five, BLACK, 10, 0, WON,
       [](int32_t p, int32_t F, int32_t L) { return p + Five_Bonus(F, L, true, true); }},
      {"white's five", Count_Person_Five, WHITE, 0, 0, WON,
       [](int32_t p, int32_t F, int32_t L) { return p + Five_Bonus(F, L, false, false); }},
      {"a new game late in a running one", Settle_Abandoned_Game, WHITE, 0, 400, NONE,
       [](int32_t p, int32_t, int32_t L) { return p + Accepted_Draw_Bonus(L); }},
      {"a new game early in a running one", Settle_Abandoned_Game, WHITE, 0, 30, LOST,
       [](int32_t p, int32_t F, int32_t) { return Points_After_Resignation(p, F); }},
  };
  struct Match_Case {
    int32_t lines, level, before;
  };
  const Match_Case matches[] = {{15, 60, 60}, {21, 100, 25}, {15, 51, 33}, {9, 60, 60}};
  for (const Match_Case &m : matches)
    for (const Event_Case &e : events) {
      SCOPED_TRACE(std::string(e.name) + ", " + std::to_string(m.lines) + " lines, level " +
                   std::to_string(m.level) + ", " + std::to_string(m.before) + " points");
      MAX = m.lines;
      Set_JiBie = m.level;
      isfirst = e.person;
      Set_36 = e.rules;
      InTheWork = 1;
      // Late means past two thirds of the board, which the smallest board reaches sooner.
      step = std::min(e.moves, MAX * MAX);
      ying = shu = 0;
      tot = m.before;
      e.event();
      EXPECT_EQ(ying, e.counter == WON ? 1 : 0);
      EXPECT_EQ(shu, e.counter == LOST ? 1 : 0);
      EXPECT_EQ(tot, e.points(m.before, Board_Factor(m.lines), m.level));
    }
}

TEST_F(Turn_Test, WinsCountForThePerson) {
  ying = shu = 0;
  Count_Computer_Forbidden();
  Count_Person_Five();
  EXPECT_EQ(ying, 2);
  EXPECT_EQ(shu, 0);
}

// The bonus for reaching move 20 comes before the result of that move: 65 + 1 = 66, then the
// loss takes a tenth of 66 (59), where the other order would give 60.
TEST_F(Turn_Test, MoveBonusComesBeforeTheLossOfTheSameMove) {
  New_Game(BLACK);
  Stones({{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}, {1, 15}, {3, 15}, {5, 15}, {7, 15}, {9, 15}},
         {{5, 8}, {6, 8}, {7, 8}, {8, 8}, {1, 5}, {3, 5}, {5, 5}, {13, 13}, {13, 11}});
  ASSERT_EQ(step, 19);
  tot = 65;
  Place_Computer_Stone(9, 8);
  ASSERT_EQ(step, 20);
  EXPECT_EQ(Message(), QStringLiteral("你输啦"));
  EXPECT_EQ(shu, 1);
  EXPECT_EQ(tot, 59);
}

}  // namespace
