// The match counters that each event against the computer changes, with the board factor of
// the board in play and the level in force at the moment of the event.
#include <string>
#include <tuple>

#include "match/match_events.h"
#include "turn_fixture.h"

namespace {

TEST_F(Turn_Test, LossesTakeATenthOffAndLiftSmallAccounts) {
  struct Case {
    int32_t lines, before, after;
  };
  const Case cases[] = {{15, 60, 54}, {15, 33, 30}, {15, 30, 28}, {15, 25, 24},
                        {21, 60, 54}, {9, 60, 60},  {9, 25, 25}};
  for (const Case &c : cases) {
    MAX = c.lines;
    for (auto loss : {Count_Computer_Five, Count_Person_Forbidden}) {
      shu = 0;
      ying = 0;
      tot = c.before;
      loss();
      EXPECT_EQ(tot, c.after) << c.lines << " lines from " << c.before;
      EXPECT_EQ(shu, 1);
      EXPECT_EQ(ying, 0);
    }
  }
}

TEST_F(Turn_Test, WinsAndDrawsEarnByLevel) {
  struct Case {
    int32_t level, win, black_five_without_rule, accepted_draw;
  };
  const Case cases[] = {{20, 2, 2, 1}, {40, 4, 4, 2}, {50, 5, 5, 3},  {51, 5, 4, 3},
                        {60, 6, 5, 3}, {80, 8, 6, 4}, {100, 10, 8, 5}};
  for (const Case &c : cases) {
    const std::string name = "level " + std::to_string(c.level);
    Set_JiBie = c.level;
    MAX = 15;
    Set_36 = 0;
    tot = 60;
    Count_Computer_Forbidden();
    EXPECT_EQ(tot, 60 + c.win) << name;
    tot = 60;
    Count_Drawn_Position();
    EXPECT_EQ(tot, 60 + c.win) << name;
    for (const auto &[person, rules, bonus] :
         {std::tuple{BLACK, 0, c.black_five_without_rule}, std::tuple{BLACK, 10, c.win},
          std::tuple{BLACK, 1, c.black_five_without_rule}, std::tuple{WHITE, 0, c.win}}) {
      isfirst = person;
      Set_36 = rules;
      tot = 60;
      Count_Person_Five();
      EXPECT_EQ(tot, 60 + bonus) << name << " person " << person << " rules " << rules;
    }
    tot = 60;
    InTheWork = 1;
    step = 151;
    Settle_Abandoned_Game();
    EXPECT_EQ(tot, 60 + c.accepted_draw) << name;
    // Small boards earn nothing through the board factor, but an accepted draw still counts.
    MAX = 9;
    tot = 60;
    Count_Computer_Forbidden();
    Count_Drawn_Position();
    Count_Person_Five();
    EXPECT_EQ(tot, 60) << name;
    step = 55;
    Settle_Abandoned_Game();
    EXPECT_EQ(tot, 60 + c.accepted_draw) << name;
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
