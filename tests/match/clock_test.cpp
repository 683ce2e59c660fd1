// The status clock driven tick by tick: the bounce and its slow ticks, the status lines in each
// mode, the time and the idle captions, the automatic first game, the start button's caption,
// the shared spot and the swing of the idle controls.
#include <gtest/gtest.h>

#include <QTime>
#include <algorithm>
#include <vector>

#include "match/time_of_day.h"
#include "tests/match/human_window.h"
#include "tests/match/main_window_fixture.h"
#include "ui/control_state.h"

namespace {

// Drives the status clock without waiting for real time: every tick is a direct call of the timer
// handler. Two globals carry the state. ZG_Rdm2 moves on each tick, while ZG_Rdm moves only on a
// slow tick and wraps at 200, so a change in ZG_Rdm is how the helpers recognise that a slow tick
// has run.
class Clock : public Main_Window_Fixture {
 protected:
  void TearDown() override {
    // Some tests put a fixed clock into this global hook. It must be put back here, or later tests
    // would read the frozen time.
    Time_Of_Day = Machine_Time_Of_Day;
    Main_Window_Fixture::TearDown();
  }
  static void Tick() { MainForm->Timer1Timer(); }
  // Ticks until the next slow tick has run; returns how many ticks that took.
  static int Slow_Tick() {
    // Slow ticks are at most six ticks apart, so the limit of ten is reached only when ZG_Rdm has
    // stopped moving; the loop then ends instead of hanging.
    const int32_t before = ZG_Rdm;
    int ticks = 0;
    while (ZG_Rdm == before && ticks < 10) {
      Tick();
      ++ticks;
    }
    return ticks;
  }
  // The next slow tick brings ZG_Rdm to `value`.
  static void Slow_Tick_To(int32_t value) {
    // Sets the predecessor in the cycle of 200, so that one slow tick lands on the value: 193
    // starts from 192, and 0 starts from 199. Adding 199 avoids a negative remainder.
    ZG_Rdm = (value + 199) % 200;
    Slow_Tick();
  }
  static QString Step_Line() { return MainForm->Step_Panel->Caption(); }
  static QString Result_Line() { return MainForm->tot_P->Caption(); }
};

TEST_F(Clock, BouncesBetweenZeroAndTwentyWithSevenSlowTicksInForty) {
  std::vector<int32_t> values;
  std::vector<int> gaps;
  int since_slow = 0;
  for (int i = 0; i < 80; ++i) {
    const int32_t slow_before = ZG_Rdm;
    Tick();
    values.push_back(ZG_Rdm2);
    ++since_slow;
    // A changed ZG_Rdm marks a slow tick; the gap recorded includes the tick on which it happened.
    if (ZG_Rdm != slow_before) {
      gaps.push_back(since_slow);
      since_slow = 0;
    }
  }
  const std::vector<int32_t> first_forty = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 19, 18, 17, 16,
                                            15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,
                                            1,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10};
  EXPECT_EQ(std::vector<int32_t>(values.begin(), values.begin() + 40), first_forty);
  // The bounce repeats after forty ticks, so the second half must equal the first, value for
  // value.
  EXPECT_EQ(std::vector<int32_t>(values.begin() + 40, values.end()), first_forty);
  // From 10 the first slow tick is at 12; then six ticks apart, four across the turn at 20.
  EXPECT_EQ(gaps, (std::vector<int>{2, 6, 4, 6, 6, 6, 6, 6, 6, 4, 6, 6, 6, 6}));
  // Two bounces hold fourteen slow ticks, one for each entry in gaps: 188 + 14 = 202, which wraps
  // to 2.
  EXPECT_EQ(ZG_Rdm, (188 + 14) % 200);
}

TEST_F(Clock, FirstGameStartsByItselfOnTheTwentyFourthTick) {
  ASSERT_TRUE(Shown(MainForm->Panel12));
  // The start comes at 193, five slow ticks after the initial 188. Their gaps are 2 + 6 + 4 + 6 +
  // 6 = 24, so after 23 ticks nothing may have happened yet.
  for (int i = 0; i < 23; ++i) Tick();
  EXPECT_TRUE(Shown(MainForm->Panel12));
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(MainForm->Panel12->Caption(), QStringLiteral("弈"));
  Tick();
  EXPECT_EQ(ZG_Rdm, 193);
  EXPECT_FALSE(Shown(MainForm->Panel12));
  EXPECT_TRUE(MainForm->Panel12->Caption().isEmpty());
  EXPECT_EQ(InTheWork, 1);
  // "先手" is not ticked: the computer opens the game with black.
  EXPECT_EQ(step, 1);
}

TEST_F(Clock, TheTimeOnDemandDelaysTheFirstGameByAWholeCycle) {
  MainForm->tot_PClick();
  int ticks = 0;
  // The click has moved ZG_Rdm past 193, to 194, so 192 is 198 slow ticks away. At seven slow
  // ticks in forty ticks that is about 1131 ticks, which the bounds below enclose. The limit of
  // 2000 only stops an endless loop.
  while (ZG_Rdm != 192 && ticks < 2000) {
    Tick();
    ++ticks;
  }
  EXPECT_EQ(InTheWork, 0);
  EXPECT_TRUE(Shown(MainForm->Panel12));
  Slow_Tick();
  EXPECT_EQ(ZG_Rdm, 193);
  EXPECT_EQ(InTheWork, 1);
  EXPECT_FALSE(Shown(MainForm->Panel12));
  // About 114 s of ticks in all.
  EXPECT_GT(ticks, 1100);
  EXPECT_LT(ticks, 1160);
}

TEST_F(Clock, AStartedGameIsNotStartedAgain) {
  Press_Start();
  // Passes the value of the automatic start twice; a second start would show up as a changed step.
  Slow_Tick_To(193);
  EXPECT_EQ(step, 1);
  Slow_Tick_To(193);
  EXPECT_EQ(step, 1) << "the start panel is gone, so nothing starts by itself";
}

TEST_F(Clock, StatusLinesAgainstTheComputer) {
  InTheWork = 1;
  Slow_Tick_To(1);
  EXPECT_EQ(Step_Line(), QStringLiteral("第1步难度:60"));
  EXPECT_EQ(Result_Line(), QStringLiteral("0胜0负,积60分"));
  // Four stones are two full pairs, so the line names the third.
  step = 4;
  ying = 12;
  shu = 3;
  tot = 105;
  Slow_Tick_To(2);
  EXPECT_EQ(Step_Line(), QStringLiteral("第3步难度:60"));
  EXPECT_EQ(Result_Line(), QStringLiteral("12胜3负,积105分"));
  // After the game the number of move pairs played.
  InTheWork = 0;
  step = 7;
  Set_JiBie = 100;
  Slow_Tick_To(3);
  EXPECT_EQ(Step_Line(), QStringLiteral("第4步难度:100"));
}

TEST_F(Clock, NetworkPlayShowsTheLevelOnceAPeerIsThere) {
  // A negative level means network play, and its size is the level displayed: -60 reads as 60 once
  // connected.
  Set_JiBie = -60;
  // 17 and 44 are the last values before the idle captions (remainder by 20 above 17) and the time
  // (remainder by 50 above 44).
  for (int32_t at : {0, 17, 44, 100}) {
    Slow_Tick_To(at);
    EXPECT_EQ(Step_Line(), QStringLiteral("等待别人加入...")) << at;
    EXPECT_EQ(Result_Line(), QStringLiteral("点\"无\"取消等待!")) << at;
  }
  Connected = true;
  InTheWork = 1;
  Slow_Tick_To(1);
  EXPECT_EQ(Step_Line(), QStringLiteral("第1步难度:60"));
  EXPECT_EQ(Result_Line(), QStringLiteral("0胜0负,积60分"));
}

TEST_F(Clock, TheTimeOnThreeSlowTicksThenTheIdleCaptionsOnTwo) {
  Time_Of_Day = [] { return QTime(9, 5, 7); };
  InTheWork = 1;
  MainForm->tot_PClick();
  // The click left ZG_Rdm at 194: the time shows at 195 to 197, the idle captions at 198 and 199,
  // and then the cycle wraps to 0.
  for (int i = 0; i < 3; ++i) {
    Slow_Tick();
    EXPECT_TRUE(Result_Line().startsWith(QStringLiteral("现在是"))) << i;
    // Only minutes and seconds are compared, so the way the hour is written stays free.
    EXPECT_TRUE(Result_Line().contains(QStringLiteral("05:07"))) << Result_Line().toStdString();
    EXPECT_EQ(Step_Line(), QStringLiteral("第1步难度:60"));
  }
  for (int i = 0; i < 2; ++i) {
    Slow_Tick();
    EXPECT_EQ(Step_Line(), QStringLiteral("小小五子游戏"));
    EXPECT_EQ(Result_Line(), QStringLiteral("献给天下棋才"));
  }
  Slow_Tick();
  EXPECT_EQ(ZG_Rdm, 0);
  EXPECT_EQ(Result_Line(), QStringLiteral("0胜0负,积60分"));
}

TEST_F(Clock, WhichLineTheResultPanelShowsOverACycle) {
  Time_Of_Day = [] { return QTime(9, 5, 7); };
  InTheWork = 1;
  for (int32_t at = 0; at < 200; ++at) {
    Slow_Tick_To(at);
    const bool time = at % 50 > 44;
    const bool idle = at % 20 > 17;
    // The idle captions win where both ranges meet, at 98, 99, 198 and 199, so they have to be
    // tested first.
    if (idle)
      EXPECT_EQ(Result_Line(), QStringLiteral("献给天下棋才")) << at;
    else if (time)
      EXPECT_TRUE(Result_Line().startsWith(QStringLiteral("现在是"))) << at;
    else
      EXPECT_EQ(Result_Line(), QStringLiteral("0胜0负,积60分")) << at;
  }
}

struct Caption_Case {
  int32_t mode;  // Set_JiBie
  int32_t running;
  int32_t step;
  const char *caption;
};

TEST_F(Clock, TheStartButtonSaysWhatPressingItMeans) {
  // The rows sit on both sides of each limit: step 3 against 4, and 150 against 151. With mode 0
  // the draw offer comes at step 4 already, and without a running game the step does not matter.
  const Caption_Case cases[] = {
      {60, 0, 20, "开 始"},  {60, 1, 3, "开 始"},    {60, 1, 4, "认输?"},    {60, 1, 150, "认输?"},
      {60, 1, 151, "议和?"}, {0, 1, 3, "开 始"},     {0, 1, 4, "议和?"},     {0, 1, 151, "议和?"},
      {-60, 1, 4, "认输?"},  {-60, 1, 151, "议和?"}, {-60, 0, 151, "开 始"},
  };
  Connected = true;
  // Eleven cases with one slow tick each take ZG_Rdm no further than 11.
  ZG_Rdm = 0;  // far from the automatic first game
  for (const Caption_Case &c : cases) {
    Set_JiBie = c.mode;
    InTheWork = c.running;
    step = c.step;
    Slow_Tick();
    EXPECT_EQ(MainForm->S_Button->text(), QString::fromUtf8(c.caption))
        << c.mode << " " << c.running << " " << c.step;
  }
}

TEST_F(Clock, TheSharedSpotBetweenTwoPeople) {
  Set_JiBie = 0;
  InTheWork = 1;
  step = 3;
  Slow_Tick();
  EXPECT_TRUE(Shown(MainForm->Panel20));
  EXPECT_FALSE(Shown(MainForm->Panel19));
  EXPECT_FALSE(Shown(MainForm->CheckBox));
  step = 4;
  Slow_Tick();
  EXPECT_TRUE(Shown(MainForm->Panel19));
  EXPECT_FALSE(Shown(MainForm->Panel20));
  EXPECT_FALSE(Shown(MainForm->CheckBox));
  // Without undo the label stays.
  Set_HuiQi = false;
  // Between two people the switch works on the next slow tick, even in mid-game; against the
  // computer it waits for the end of the game.
  Slow_Tick();
  EXPECT_FALSE(Shown(MainForm->Panel19));
  EXPECT_TRUE(Shown(MainForm->Panel20));
}

TEST_F(Clock, TheSharedSpotAgainstTheComputer) {
  InTheWork = 1;
  step = 3;
  // Shown by hand, so that the slow tick has something to hide.
  MainForm->Panel20->show();
  Slow_Tick();
  EXPECT_TRUE(Shown(MainForm->CheckBox));
  EXPECT_FALSE(Shown(MainForm->Panel19));
  EXPECT_FALSE(Shown(MainForm->Panel20));
  step = 4;
  Slow_Tick();
  EXPECT_TRUE(Shown(MainForm->Panel19));
  EXPECT_FALSE(Shown(MainForm->CheckBox));
  // Undo switched off during the game: the panel keeps its state until the game ends.
  Set_HuiQi = false;
  Slow_Tick();
  EXPECT_TRUE(Shown(MainForm->Panel19));
  InTheWork = 0;
  Slow_Tick();
  EXPECT_FALSE(Shown(MainForm->Panel19));
  EXPECT_TRUE(Shown(MainForm->CheckBox));
}

TEST_F(Clock, TheIdleControlsSwingAndStandStillDuringAGame) {
  std::vector<int> lefts;
  ZG_Rdm = 0;  // far from the automatic first game
  for (int i = 0; i < 40; ++i) {
    Tick();
    const int left = MainForm->S_Button->x();
    lefts.push_back(left);
    // The button and the box swing in opposite directions: with ZG_Rdm2 at 20 they stand at 103
    // and 123, with 0 at 123 and 103.
    EXPECT_EQ(left, 103 + 20 - ZG_Rdm2);
    EXPECT_EQ(MainForm->CheckBox->x(), 226 - left);
    EXPECT_EQ(MainForm->Panel17->y(), 213 + ZG_Rdm2);
  }
  // Forty ticks are one full bounce, so both ends of the swing must have been reached.
  EXPECT_EQ(*std::min_element(lefts.begin(), lefts.end()), 103);
  EXPECT_EQ(*std::max_element(lefts.begin(), lefts.end()), 123);
  EXPECT_EQ(MainForm->S_Button->y(), 478);
  InTheWork = 1;
  // ZG_Rdm2 goes on moving during a game; three ticks with equal positions show that the controls
  // no longer follow it.
  for (int i = 0; i < 3; ++i) {
    Tick();
    EXPECT_EQ(MainForm->S_Button->x(), 114);
    EXPECT_EQ(MainForm->CheckBox->x(), 114);
    EXPECT_EQ(MainForm->Panel17->y(), 222);
  }
}

TEST_F(Clock, TheChatPanesFollowTheConnection) {
  Slow_Tick();
  EXPECT_FALSE(Shown(MainForm->Memo2));
  Connected = true;
  Slow_Tick();
  EXPECT_TRUE(Shown(MainForm->Memo2));
  EXPECT_TRUE(Shown(MainForm->Edit1));
  // Compact: only while the chat box is ticked.
  MainForm->Panel1Click();
  EXPECT_TRUE(Shown(MainForm->CheckBox1));
  Slow_Tick();
  EXPECT_TRUE(Shown(MainForm->Memo2));
  MainForm->CheckBox1->setChecked(false);
  Slow_Tick();
  EXPECT_FALSE(Shown(MainForm->Memo2));
  EXPECT_FALSE(Shown(MainForm->Edit1));
  Connected = false;
  // A ticked box alone does not bring the panes back without a connection.
  MainForm->CheckBox1->setChecked(true);
  Slow_Tick();
  EXPECT_FALSE(Shown(MainForm->Memo2));
}

// Built on Human_Window for its real presses on the board, so the tick helpers of Clock are not
// available here.
class Clock_Two_People : public Human_Window {};

TEST_F(Clock_Two_People, BlackWinsAreCountedOnTheResultPanel) {
  Set_JiBie = 0;
  Press_Start();
  for (int32_t i = 1; i <= 5; ++i) {
    Press(i + 3, 8);
    // Black's fifth stone ends the game, so White gets only four: nine stones, counted as five
    // pairs.
    if (i < 5) Press(i + 3, 10);
  }
  ASSERT_EQ(InTheWork, 0);
  // The captions are rewritten on a slow tick, so the timer runs until ZG_Rdm leaves 0.
  ZG_Rdm = 0;
  while (ZG_Rdm == 0) MainForm->Timer1Timer();
  EXPECT_EQ(MainForm->Step_Panel->Caption(), QStringLiteral("第 5 步"));
  EXPECT_EQ(MainForm->tot_P->Caption(), QStringLiteral(" 黑比白= 1:0"));
}

}  // namespace
