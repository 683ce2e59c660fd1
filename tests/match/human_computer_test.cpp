// Against the computer: a whole game played by presses with the computer replying inside each
// press, the person's five and its points, the first-move box and undo with its points.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <vector>

#include "game/computer_turn.h"
#include "game/random.h"
#include "tests/match/human_window.h"

namespace {

class Against_Computer : public Human_Window {
 protected:
  void SetUp() override {
    Human_Window::SetUp();
    ASSERT_EQ(Set_JiBie, 60);
    ASSERT_EQ(tot, 60);
  }
  // The person plays black when the box is ticked before the game starts.
  void Start_As_Black() {
    Click(MainForm->CheckBox);
    ASSERT_TRUE(MainForm->CheckBox->isChecked());
    ASSERT_EQ(InTheWork, 0) << "with no game running the tick waits for the next start";
    Press_Start();
    ASSERT_EQ(isfirst, BLACK);
    ASSERT_EQ(step, 0);
  }
  // Where the computer player would play for the person, so that the game by presses lasts;
  // everything that choice leaves behind is put back before the press.
  static QPoint Engine_Choice_For_Person() {
    const Random_Generator random = Program_Random;
    const int32_t level = Set_JiBie, depth = Deeps;
    const int32_t last_row = BigP1_Row, last_line = BigP1_Line;
    const int32_t lone_row = ShiTong_Row, lone_line = ShiTong_Line;
    isfirst = 1 - isfirst;
    const int32_t code = Choose_Computer_Move();
    isfirst = 1 - isfirst;
    Program_Random = random;
    Set_JiBie = level;
    Deeps = depth;
    BigP1_Row = last_row;
    BigP1_Line = last_line;
    ShiTong_Row = lone_row;
    ShiTong_Line = lone_line;
    return {Code_Row(code), Code_Line(code)};
  }
  static void Press_Near_Centre() {
    const QPoint at = Free_Crossing_Near_Centre();
    Press(at.x(), at.y());
  }
  // The move list, the board and step tell the same story: every move's crossing holds the
  // stone of its colour (or its deciding-line mark) and no other stone is on the board.
  static void Expect_Board_Agrees_With_Moves() {
    int32_t stones = 0;
    for (int32_t Row = 1; Row <= MAX; ++Row)
      for (int32_t Line = 1; Line <= MAX; ++Line)
        stones += QiZi[Row][Line] < 2 || QiZi[Row][Line] > 500;
    EXPECT_EQ(stones, step);
    for (int32_t k = 1; k <= step; ++k) {
      const int32_t code = QiZi[Code_Row(QiZi_Step[k])][Code_Line(QiZi_Step[k])];
      EXPECT_EQ(code % 100 % 2, k % 2) << "move " << k;
    }
    EXPECT_EQ(QiZi_Step[step + 1], 0);
  }
};

TEST_F(Against_Computer, WholeGameByPressesWithTheReplyInsideEachPress) {
  Press_Start();
  ASSERT_EQ(isfirst, WHITE);
  ASSERT_EQ(step, 1) << "the computer opens when the person plays white";
  int32_t presses = 0;
  while (InTheWork == 1 && presses < MAX * MAX) {
    const int32_t before = step;
    const QPoint choice = Engine_Choice_For_Person();
    ASSERT_GT(choice.x(), 0);
    Press(choice.x(), choice.y());
    ++presses;
    SCOPED_TRACE(step);
    Expect_Board_Agrees_With_Moves();
    if (InTheWork == 1) {
      ASSERT_EQ(step, before + 2) << "the computer replied within the press";
      EXPECT_EQ(BigP1_Row * 100 + BigP1_Line, QiZi_Step[step]);
      EXPECT_EQ(Message(), QStringLiteral("苇 岚")) << "black computer's caption";
    }
  }
  ASSERT_EQ(InTheWork, 0);
  // From the fresh start every press and every reply is the same in each run, so the game has
  // one ending: a five of one side, counted once, with the alarm. A drawn position would count no
  // game and chime instead; that ending has tests of its own.
  const QString ending = Message();
  ASSERT_TRUE(ending == QStringLiteral("你赢啦") || ending == QStringLiteral("你输啦"))
      << ending.toStdString();
  EXPECT_EQ(ying, ending == QStringLiteral("你赢啦") ? 1 : 0);
  EXPECT_EQ(shu, ending == QStringLiteral("你输啦") ? 1 : 0);
  EXPECT_EQ(Recent_Beeps().back(), MB_ICONHAND);
}

// Watches the board area's paints during a press: the moves on the board and what the
// surface showed at one crossing when each paint copied it to the screen.
class Paint_Watch : public QObject {
 public:
  Paint_Watch(QPoint at) : at_(at) { MainForm->Client->installEventFilter(this); }
  ~Paint_Watch() override { MainForm->Client->removeEventFilter(this); }
  struct Paint {
    int32_t moves;
    QRgb pixel;
  };
  std::vector<Paint> paints;

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && static_cast<QPaintEvent *>(event)->rect().contains(at_))
      paints.push_back({step, Surface.image.pixel(at_)});
    return false;
  }

 private:
  QPoint at_;
};

TEST_F(Against_Computer, PersonsStoneIsOnScreenBeforeTheComputerThinks) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  Start_As_Black();
  const QPoint at = Pixel_Of(8, 8);
  const QRgb board = Pixel(at.x(), at.y());
  Paint_Watch watch(at);
  Press(8, 8);
  ASSERT_EQ(step, 2) << "the computer replied within the press";
  const QRgb stone = Pixel(at.x(), at.y());
  ASSERT_NE(stone, board);
  ASSERT_FALSE(watch.paints.empty());
  EXPECT_EQ(watch.paints.front().moves, 1) << "painted before the computer's move";
  EXPECT_EQ(watch.paints.front().pixel, stone) << "with the person's stone on it";
}

TEST_F(Against_Computer, PersonsFiveWinsSixPointsAtLevelSixty) {
  Press_Start();
  ASSERT_EQ(step, 1);
  // White on Line 3 from Row 3, black far from it; the computer opened near the centre.
  Place_Moves({303, 1313, 403, 1311, 503, 1309, 603});
  Press(7, 3);
  EXPECT_EQ(Message(), QStringLiteral("你赢啦"));
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(step, 9);
  EXPECT_EQ(ying, 1);
  EXPECT_EQ(shu, 0);
  EXPECT_EQ(tot, 66);
  for (int32_t Row = 3; Row <= 7; ++Row) EXPECT_EQ(QiZi[Row][3], 502) << Row;
  EXPECT_EQ(Recent_Beeps().back(), MB_ICONHAND);
  EXPECT_TRUE(shown_modally.empty());
}

TEST_F(Against_Computer, FiveOverOneHundredPointsShowsTheFirstRewardOnce) {
  Press_Start();
  tot = 95;
  Place_Moves({303, 1313, 403, 1311, 503, 1309, 603});
  Press(7, 3);
  EXPECT_EQ(tot, 101);
  ASSERT_EQ(shown_modally.size(), 1U);
  EXPECT_EQ(shown_modally[0], static_cast<QDialog *>(Form5));
  EXPECT_TRUE(Shown_SiaoSi);
}

TEST_F(Against_Computer, FirstMoveBoxRestartsEarlyAndSnapsBackLater) {
  Press_Start();
  Press_Near_Centre();
  ASSERT_EQ(step, 3);
  Click(MainForm->CheckBox);
  EXPECT_TRUE(MainForm->CheckBox->isChecked());
  EXPECT_EQ(isfirst, BLACK) << "restarted with the other colour";
  EXPECT_EQ(step, 0);
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(shu, 0) << "three stones cost nothing";
  EXPECT_EQ(tot, 60);
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line) ASSERT_EQ(QiZi[Row][Line], EMPTY);

  // Without undo the box keeps its spot on the window and can be pressed at move 4.
  Set_HuiQi = false;
  Press_Near_Centre();
  Press_Near_Centre();
  ASSERT_EQ(step, 4);
  Click(MainForm->CheckBox);
  EXPECT_TRUE(MainForm->CheckBox->isChecked());
  EXPECT_EQ(isfirst, BLACK);
  EXPECT_EQ(step, 4);
  EXPECT_EQ(InTheWork, 1);
}

TEST_F(Against_Computer, UndoCostsPointsAndEverySecondOneAGame) {
  Start_As_Black();
  Press_Near_Centre();
  Press_Near_Centre();
  ASSERT_EQ(step, 4);
  ASSERT_TRUE(MainForm->Panel19->isVisible());
  const int32_t third = QiZi_Step[3];
  const int32_t fourth = QiZi_Step[4];
  // A dead crossing left by the computer's last turn.
  QiZi[1][1] = DEAD;

  Click(MainForm->Panel19);
  EXPECT_EQ(step, 2);
  EXPECT_EQ(tot, 57);
  EXPECT_EQ(shu, 0);
  EXPECT_EQ(HuiQi_N, 0);
  EXPECT_EQ(QiZi[1][1], EMPTY);
  for (const int32_t code : {third, fourth}) {
    EXPECT_EQ(QiZi[Code_Row(code)][Code_Line(code)], EMPTY);
    EXPECT_EQ(Pixels_Near(Code_Row(code), Code_Line(code), qRgb(255, 255, 255), 6), 0);
  }
  EXPECT_EQ(QiZi_Step[3], 0);
  EXPECT_EQ(QiZi_Step[4], 0);
  // The computer's stone of move 2 carries the cross again (blue on white in this style).
  EXPECT_EQ(BigP1_Row * 100 + BigP1_Line, QiZi_Step[2]);
  EXPECT_EQ(Pixel(Crossing_X(BigP1_Row) + 2, Crossing_Y(BigP1_Line)), BLUE);

  Press_Near_Centre();
  ASSERT_EQ(step, 4);
  Click(MainForm->Panel19);
  EXPECT_EQ(tot, 55);
  EXPECT_EQ(shu, 1) << "the second undo counts one lost game";

  // The parity carries over into the next game: its first undo counts no game.
  Press_Start();
  EXPECT_EQ(shu, 1) << "a new game at move 2 costs nothing";
  Press_Near_Centre();
  Press_Near_Centre();
  Click(MainForm->Panel19);
  EXPECT_EQ(shu, 1);
  EXPECT_EQ(tot, 53);
}

}  // namespace
