// The reward check: the first reward window above 99 points, the second above 119, each once
// in a run, and the check at the start of the computer's reply.
#include "match/rewards.h"
#include "turn_fixture.h"
#include "ui/info_windows.h"

namespace {

TEST_F(Turn_Test, RewardWindowsComeOnceEachFirstOneFirst) {
  struct Case {
    int32_t points;
    std::vector<QDialog *> expected;
  };
  // The cases run one after the other in one run of the program.
  const Case cases[] = {
      {99, {}}, {100, {Form5}}, {101, {}}, {119, {}}, {120, {Form_P}}, {135, {}},
  };
  for (const Case &c : cases) {
    tot = c.points;
    shown_modally.clear();
    Reward_Check();
    EXPECT_EQ(shown_modally, c.expected) << c.points;
  }
  EXPECT_TRUE(Shown_SiaoSi);
  EXPECT_TRUE(Shown_Photo);
}

TEST_F(Turn_Test, BothRewardWindowsAtOnce) {
  tot = 125;
  Reward_Check();
  EXPECT_EQ(shown_modally, (std::vector<QDialog *>{Form5, Form_P}));
  Reward_Check();
  EXPECT_EQ(shown_modally.size(), 2u);
}

TEST_F(Turn_Test, ComputersReplyOpensTheRewardWindowBeforeItsMove) {
  New_Game(BLACK);
  Stones({{8, 8}}, {});
  tot = 100;
  int32_t step_when_shown = -1;
  Dialogs.show_modal = [&](QDialog &window) {
    shown_modally.push_back(&window);
    step_when_shown = step;
    return 0;
  };
  ReadyAndRun_StepByStep();
  EXPECT_EQ(shown_modally, std::vector<QDialog *>{Form5});
  EXPECT_EQ(step_when_shown, 1);
  EXPECT_EQ(step, 2);
}

}  // namespace
