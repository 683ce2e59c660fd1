// What the closing of the rules window applies: the undo panel, the scale and its repaint, the
// board size with its fallbacks, and the new game that a change forces, with its fresh points.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/move_code.h"
#include "tests/ui/rules_window.h"
#include "ui/control_state.h"
#include "view/surface.h"

namespace {

// A marker colour: the tests write it into Surface and look after the closing whether it is still
// there, which tells a repaint from none.
constexpr QRgb MAGENTA = 0xFFFF00FF;

class Apply : public Rules_Window {
 protected:
  // "开 始" against the computer, which opens as black, and the person's replies.
  void Start_Game_With_Replies(std::initializer_list<int32_t> codes) {
    // The computer's opening makes step 1, and a reply adds the person's stone and the computer's:
    // {101} ends at step 3, {101, 103} at step 5. A failed ASSERT leaves just this helper; the
    // calling test goes on.
    Press_Start();
    ASSERT_EQ(step, 1);
    for (const int32_t code : codes) Press(Code_Row(code), Code_Line(code));
    ASSERT_EQ(step, 1 + 2 * static_cast<int32_t>(codes.size()));
  }
  // Types the text instead of selecting an item, so that a test can also enter one the list does
  // not hold, such as "19x19".
  static void Choose_Size(const char *text) {
    Type_Into(FormSet->ComboBox2, QString::fromLatin1(text));
  }
  // A pixel of the board that only a repaint puts back.
  static QPoint Mark_The_Board() {
    const QPoint at(Crossing_X(2) + 3, Crossing_Y(2) + 3);
    Surface.image.setPixel(at, MAGENTA);
    return at;
  }
};

struct Level_Case {
  const char *name;
  bool person_first;
  int moves;  // the person's moves, each with the computer's reply; -1 for no game at all
  // Names the panel without needing a window; the test binds it to FormSet with ->* when it
  // clicks.
  Panel *TFormSet::*panel;
  bool forced;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Level_Case; without it a case would be printed as raw bytes.
void PrintTo(const Level_Case &c, std::ostream *out) {
  *out << c.name;
}

class Level_Change : public Apply, public testing::WithParamInterface<Level_Case> {};

TEST_P(Level_Change, ForcesANewGameOnlyForAGameUnderWay) {
  const Level_Case &c = GetParam();
  if (c.person_first) Click(MainForm->CheckBox);
  if (c.moves >= 0) {
    Press_Start();
    for (int i = 0; i < c.moves; ++i) Press(1, 1 + 2 * i);
    // To80AfterThreeMoves has one move and the computer first: 1 * 2 + 1 = 3.
    ASSERT_EQ(step, c.moves * 2 + (c.person_first ? 0 : 1));
  }
  const int32_t moves_before = step;
  const int32_t game_before = InTheWork;
  // These differ from the 0, 0 and 60 of a new game, so that a reset and a missing reset both
  // show.
  shu = 2;
  ying = 3;
  tot = 75;
  Open_Rules([&] { Click(FormSet->*c.panel); });
  if (c.forced) {
    EXPECT_EQ(InTheWork, 1);
    EXPECT_EQ(step, c.person_first ? 0 : 1) << "the computer opens when it plays black";
    EXPECT_EQ(shu, 0);
    EXPECT_EQ(ying, 0);
    EXPECT_EQ(tot, 60);
  } else {
    EXPECT_EQ(InTheWork, game_before);
    EXPECT_EQ(step, moves_before);
    EXPECT_EQ(shu, 2);
    EXPECT_EQ(ying, 3);
    EXPECT_EQ(tot, 75);
  }
}

// The cases put the limit between one and two stones: going from 60 to 80 keeps a game at step 1
// and replaces one at step 2. The lambda makes the name part of the test's name, so names must be
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, Level_Change,
    testing::Values(Level_Case{"To80BeforeAnyGame", false, -1, &TFormSet::Panel7, false},
                    Level_Case{"To80AfterTheComputersOpening", false, 0, &TFormSet::Panel7, false},
                    Level_Case{"To80AfterTwoMoves", true, 1, &TFormSet::Panel7, true},
                    Level_Case{"To80AfterThreeMoves", false, 1, &TFormSet::Panel7, true},
                    Level_Case{"Same60DuringAGame", false, 1, &TFormSet::Panel8, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Apply, ASmallLevelChangeDuringAGameKeepsTheGame) {
  Start_Game_With_Replies({101});
  // The bar runs against the level: 120 - 55 = 65, a change of 5 from 60, where the forcing cases
  // above change it by 20.
  Open_Rules([] { FormSet->ScrollBar1->setValue(55); });
  EXPECT_EQ(Set_JiBie, 65);
  EXPECT_EQ(step, 3);
}

TEST_F(Apply, SwitchingBetweenTheComputerAndTwoPeopleAlwaysStartsANewGame) {
  ASSERT_EQ(InTheWork, 0);
  Open_Rules([] { Tick(FormSet->RadioButton1); });
  EXPECT_EQ(Set_JiBie, 0);
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(step, 0);

  Open_Rules([] { Tick(FormSet->RadioButton2); });
  EXPECT_EQ(Set_JiBie, 60);
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(step, 1) << "the computer opens as black";
}

TEST_F(Apply, ARuleBoxForcesANewGameOnlyDuringAGameUnderWay) {
  Press_Start();
  const int32_t opening = QiZi_Step[1];
  // A new game would also stand at step 1, perhaps with the same opening stone, but it would set
  // tot back to 60; the 70 shows that the old game goes on.
  tot = 70;
  Open_Rules([] { Tick(FormSet->CheckBox1); });
  EXPECT_EQ(Set_36, 10);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(QiZi_Step[1], opening);
  EXPECT_EQ(tot, 70);

  Press(1, 1);
  ASSERT_EQ(step, 3);
  Open_Rules([] { Tick(FormSet->CheckBox2); });
  EXPECT_EQ(Set_36, 11);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(tot, 60);
  // A hint box alone is no rule change.
  Press(1, 1);
  Open_Rules([] { Tick(FormSet->CheckBox9); });
  EXPECT_EQ(step, 3);
  EXPECT_FALSE(TiShi_6);
}

TEST_F(Apply, A19LineBoardIsANewGameWithItsCentreTableAndItsWholeBoard) {
  Start_Game_With_Replies({101});
  Open_Rules([] { Choose_Size("19*19"); });
  EXPECT_EQ(MAX, 19);
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(step, 1);
  // The centre of 19 lines is (19 + 1) / 2 = 10; for 15 lines it is 8, so a table kept from the
  // old size would fail here.
  EXPECT_EQ(QiZiFen_CNT[10][10], 28);
  EXPECT_EQ(QiZiFen_CNT[1][1], 3);
  EXPECT_EQ(QiZiFen_CNT[11][10], QiZiFen_CNT[9][9]);
  EXPECT_EQ(QiZiFen_CNT[10][11], QiZiFen_CNT[9][9]);
  EXPECT_EQ(QiZiFen_CNT[9][10], 26);
  // The margin lies beyond the 19th line, and the board holds only the computer's opening.
  EXPECT_EQ(QiZi[20][20], MARGIN);
  // Values below MARGIN count as stones. EMPTY must therefore not lie below it, or the empty
  // points would be counted too.
  int stones = 0;
  for (int32_t Row = 1; Row <= 19; ++Row)
    for (int32_t Line = 1; Line <= 19; ++Line) stones += QiZi[Row][Line] < MARGIN;
  EXPECT_EQ(stones, 1);
  // Nineteen grid lines between the first two rows, board surface between them.
  for (int32_t Row = 1; Row <= 19; ++Row) {
    EXPECT_NE(Pixel(Crossing_X(Row), Crossing_Y(1) + EveryLine / 2), BOARD_GREY) << Row;
    // Half a spacing before the line. For row 1 this lies outside the grid, so the board's surface
    // has to reach beyond its first line.
    EXPECT_EQ(Pixel(Crossing_X(Row) - EveryRow / 2, Crossing_Y(1) + EveryLine / 2), BOARD_GREY)
        << Row;
  }
}

TEST_F(Apply, AScaleThatChangesTheStoneSizeRepaintsAtOnceWithoutANewGame) {
  Start_Game_With_Replies({101});
  ASSERT_EQ(SizeofQiZi, 10);
  const QPoint marked = Mark_The_Board();
  // The same stone size: nothing is repainted.
  Open_Rules([] { Type_Into(FormSet->ComboBox1, QStringLiteral("110%")); });
  EXPECT_EQ(Set_DaXiao, 11);
  EXPECT_EQ(Pixel(marked.x(), marked.y()), MAGENTA);

  // Index 7 is the last item, " 60%".
  Open_Rules([] { FormSet->ComboBox1->setCurrentIndex(7); });
  EXPECT_EQ(Set_DaXiao, 6);
  EXPECT_EQ(SizeofQiZi, 7);
  // The mark keeps the coordinates of the old scale, so the repaint must also cover what the
  // larger board took up.
  EXPECT_NE(Pixel(marked.x(), marked.y()), MAGENTA);
  EXPECT_EQ(step, 3);
  EXPECT_EQ(InTheWork, 1);
  const int32_t first = QiZi_Step[1];
  EXPECT_GT(Pixels_Near(Code_Row(first), Code_Line(first), qRgb(0, 0, 0), 5), 0)
      << "the computer's stone at its new place";
}

TEST_F(Apply, TextsThatMatchNoItemGive15LinesAnd100PerCent) {
  // Starting from 19 lines shows that an unknown text falls back to 15 and does not just keep the
  // size in force.
  Open_Rules([] { Choose_Size("19*19"); });
  ASSERT_EQ(MAX, 19);
  Open_Rules([] {
    Choose_Size("19x19");
    Type_Into(FormSet->ComboBox1, QStringLiteral("75%"));
  });
  EXPECT_EQ(MAX, 15);
  EXPECT_EQ(Set_DaXiao, 10);
  EXPECT_EQ(QiZiFen_CNT[8][8], 22);
  Open_Rules([] {
    // The item is written with a space after the 9, and the text has to match it exactly.
    Choose_Size("9 *9");
    Type_Into(FormSet->ComboBox1, QStringLiteral("150%"));
  });
  EXPECT_EQ(MAX, 9);
  EXPECT_EQ(Set_DaXiao, 15);
}

TEST_F(Apply, TheUndoPanelFollowsTheUndoBoxInAGameBeyondTheThirdMove) {
  Start_Game_With_Replies({101, 103});
  ASSERT_TRUE(Shown(MainForm->Panel19));
  Open_Rules([] { Tick(FormSet->CheckBox7); });
  EXPECT_FALSE(Set_HuiQi);
  EXPECT_FALSE(Shown(MainForm->Panel19));
  Open_Rules([] { Tick(FormSet->CheckBox7); });
  EXPECT_TRUE(Shown(MainForm->Panel19));
  // With the status panels hidden the undo panel stays hidden too.
  MainForm->tot_P->hide();
  // No control is touched: the closing alone decides again, and the ticked undo box does not
  // outweigh the hidden tot_P.
  Open_Rules();
  EXPECT_FALSE(Shown(MainForm->Panel19));
}

TEST_F(Apply, EveryClosingInNetworkPlayStartsANewGameWithTheAgreedFirstMove) {
  // The network mode is set up through the globals alone, without the window or a connection.
  Set_JiBie = -100;
  Set_JB_bak = 60;
  ZhuJiao = true;
  Press_Start();
  Place_Moves({808, 809, 908});
  isfirst = 1;
  tot = 90;
  const QPoint marked = Mark_The_Board();
  // Nothing is changed in the window, yet a new game follows. No computer opens it, so step is 0
  // and not 1.
  Open_Rules();
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(step, 0);
  EXPECT_EQ(tot, 60);
  EXPECT_TRUE(MainForm->CheckBox->isChecked());
  EXPECT_EQ(isfirst, 1);
  EXPECT_EQ(QiZi[8][8], EMPTY);
  EXPECT_NE(Pixel(marked.x(), marked.y()), MAGENTA) << "the whole board repainted";
}

}  // namespace
