// What a press does to the marks of the previous move in each play mode: the last stone's
// cross taken off in the right colour and style, the undo panel's visibility, the clearing of
// warning codes between two people, and the warnings that an undo brings back.
#include <gtest/gtest.h>

#include <string>

#include "tests/match/human_window.h"
#include "ui/control_state.h"
#include "view/board_draw.h"
#include "view/primitives.h"
#include "view/stone_draw.h"

namespace {

enum Mode { TWO_PEOPLE, COMPUTER, NETWORK_IN_TURN, NETWORK_OUT_OF_TURN };

struct Marker_Case {
  const char *name;
  Mode mode;
  int32_t style;
  bool cross_stays;  // the old cross is left on the screen
};

void PrintTo(const Marker_Case &c, std::ostream *out) {
  *out << c.name;
}

class Last_Move_Marker : public Human_Window, public testing::WithParamInterface<Marker_Case> {
 protected:
  static QImage Around(int32_t Row, int32_t Line) {
    return Surface.image.copy(Crossing_X(Row) - 6, Crossing_Y(Line) - 6, 13, 13);
  }
  // Puts the white stone of the last move with its cross on (Row, Line), as the peer's move
  // arriving in network play leaves it.
  static void Peer_Stone(int32_t Row, int32_t Line) {
    Place_Moves({Move_Code(Row, Line)});
    DrawQiZi(Row, Line, WHITE, 0);
    DrawEmptyPoint_color(Row, Line, COLOUR_YELLOW);
    BigP1_Row = Row;
    BigP1_Line = Line;
  }
};

// The old last stone is white in every mode, so that a stone drawn in the wrong colour shows in
// both styles (a black disc over a white ring, a black shading over a white one).
TEST_P(Last_Move_Marker, TheOldStoneIsDrawnPlainInItsOwnColour) {
  const Marker_Case &c = GetParam();
  Kind_Va = c.style;
  Width_Va = c.style == 2 ? 1 : 2;
  Draw_QiPan();
  int32_t Row = 0, Line = 0;
  switch (c.mode) {
    case TWO_PEOPLE:
      Set_JiBie = 0;
      Press_Start();
      Press(4, 4);
      Press(12, 12);
      Row = Line = 12;
      Press(4, 12);
      break;
    case COMPUTER:
      Click(MainForm->CheckBox);
      Press_Start();
      Press(4, 4);
      ASSERT_EQ(step, 2);
      Row = BigP1_Row;
      Line = BigP1_Line;
      Press(12, 12);
      ASSERT_EQ(step, 4);
      ASSERT_NE(BigP1_Row * 100 + BigP1_Line, Row * 100 + Line);
      break;
    case NETWORK_IN_TURN:
    case NETWORK_OUT_OF_TURN:
      Set_JiBie = -100;
      Connected = true;
      Click(MainForm->CheckBox);
      Press_Start();
      ASSERT_EQ(isfirst, BLACK);
      Press(4, 4);
      Row = Line = 12;
      Peer_Stone(Row, Line);
      if (c.mode == NETWORK_OUT_OF_TURN) {
        // The peer is to move again, with its cross still on the screen.
        Place_Moves({1204});
      }
      Press(4, 12);
      EXPECT_EQ(QiZi[4][12], c.mode == NETWORK_IN_TURN ? BLACK : EMPTY);
      EXPECT_EQ(BigP1_Row, 0);
      break;
  }
  ASSERT_EQ(QiZi[Row][Line], WHITE);
  const QImage after_press = Around(Row, Line);
  if (c.cross_stays) {
    EXPECT_GT(Pixels_Near(Row, Line, YELLOW, 6) + Pixels_Near(Row, Line, BLUE, 6), 0);
    return;
  }
  // A full redraw shows every stone plain and the cross only on the new last stone.
  Draw_QiPan();
  EXPECT_EQ(after_press, Around(Row, Line));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Last_Move_Marker,
    testing::Values(Marker_Case{"TwoPeopleShaded", TWO_PEOPLE, 1, false},
                    Marker_Case{"TwoPeoplePlain", TWO_PEOPLE, 2, false},
                    Marker_Case{"ComputerShaded", COMPUTER, 1, false},
                    Marker_Case{"ComputerPlain", COMPUTER, 2, false},
                    Marker_Case{"NetworkShaded", NETWORK_IN_TURN, 1, false},
                    Marker_Case{"NetworkPlain", NETWORK_IN_TURN, 2, false},
                    // Out of turn only the plain style's grid lines go over the cross.
                    Marker_Case{"NetworkOutOfTurnShaded", NETWORK_OUT_OF_TURN, 1, true},
                    Marker_Case{"NetworkOutOfTurnPlain", NETWORK_OUT_OF_TURN, 2, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct Panel_Case {
  const char *name;
  bool network;
  int32_t step_before;
  bool undo_allowed, message_shown, button_shown, panel_before;
  bool panel_after;
};

void PrintTo(const Panel_Case &c, std::ostream *out) {
  *out << c.name;
}

class Undo_Panel_At_Press : public Human_Window, public testing::WithParamInterface<Panel_Case> {};

// Between two people the panel follows the message panel from the count before the move; in
// network play it follows the start button from the count after it.
TEST_P(Undo_Panel_At_Press, FollowsItsControlOnceMoreThanThreeStonesAreDown) {
  const Panel_Case &c = GetParam();
  if (c.network) {
    Set_JiBie = -100;
    Connected = true;
  } else {
    Set_JiBie = 0;
  }
  Press_Start();
  const int32_t codes[] = {101, 103, 105, 107, 109};
  for (int32_t k = 0; k < c.step_before; ++k) Place_Moves({codes[k]});
  // Two people: isfirst names the last mover. Network: the local side is to move.
  isfirst = c.network ? 1 - c.step_before % 2 : c.step_before % 2;
  MainForm->Message_P->setVisible(c.message_shown);
  MainForm->S_Button->setVisible(c.button_shown);
  MainForm->Panel19->setVisible(c.panel_before);
  Set_HuiQi = c.undo_allowed;
  Press(8, 8);
  ASSERT_EQ(step, c.step_before + 1);
  EXPECT_EQ(Shown(MainForm->Panel19), c.panel_after);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Undo_Panel_At_Press,
    testing::Values(
        Panel_Case{"TwoPeopleFourDown", false, 4, true, true, false, false, true},
        Panel_Case{"TwoPeopleMessageHidden", false, 4, true, false, true, true, false},
        Panel_Case{"TwoPeopleThreeDownKeepsIt", false, 3, true, true, true, false, false},
        Panel_Case{"TwoPeopleNoUndoKeepsIt", false, 4, false, true, true, false, false},
        Panel_Case{"NetworkFourthStone", true, 3, true, false, true, false, true},
        Panel_Case{"NetworkButtonHidden", true, 3, true, true, false, true, false},
        Panel_Case{"NetworkThirdStoneKeepsIt", true, 2, true, true, true, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Human_Window, TwoPeopleClearWarningCodesEvenWithoutTheRules) {
  Set_JiBie = 0;
  Press_Start();
  // A mark left from a game under the rules, with its ring.
  QiZi[5][5] = MARK_DOUBLE_THREE_OTHER;
  Draw_Warning_Rings();
  ASSERT_GT(Pixels_Near(5, 5, BLUE, 6), 0);
  Press(8, 8);
  EXPECT_EQ(QiZi[5][5], EMPTY);
  EXPECT_EQ(Pixels_Near(5, 5, BLUE, 6) + Pixels_Near(5, 5, YELLOW, 6), 0);
}

// Black (7,8), (8,8), (9,6), (9,7): a black stone on (9,8) makes two live threes.
constexpr int32_t DOUBLE_THREE_GAME[] = {708, 101, 808, 103, 906, 105, 907, 107, 1313, 1501};

TEST_F(Human_Window, UndoRefreshesThePersonsWarningsAgainstTheComputer) {
  Set_36 = 10;
  TiShi_3 = true;
  Click(MainForm->CheckBox);
  Press_Start();
  for (const int32_t code : DOUBLE_THREE_GAME) Place_Moves({code});
  // A stale overline mark of the computer, which the undo must take off first.
  QiZi[14][14] = MARK_SIX_OTHER;
  Draw_Warning_Rings();
  MainForm->Panel19->show();
  Click(MainForm->Panel19);
  ASSERT_EQ(step, 8);
  EXPECT_EQ(QiZi[14][14], EMPTY);
  EXPECT_EQ(Pixels_Near(14, 14, BLUE, 6) + Pixels_Near(14, 14, YELLOW, 6), 0);
  // The person plays black: the point is the person's own warning, yellow.
  EXPECT_EQ(QiZi[9][8], MARK_DOUBLE_THREE);
  EXPECT_GT(Pixels_Near(9, 8, YELLOW, 6), 0);
  EXPECT_EQ(Pixels_Near(9, 8, BLUE, 6), 0);
}

TEST_F(Human_Window, UndoBetweenTwoPeopleRefreshesForTheSideThatMovedLast) {
  Set_JiBie = 0;
  Set_36 = 10;
  TiShi_3 = true;
  Press_Start();
  for (const int32_t code : DOUBLE_THREE_GAME) Press(Code_Row(code), Code_Line(code));
  ASSERT_EQ(step, 10);
  ASSERT_EQ(QiZi[9][8], MARK_DOUBLE_THREE) << "black to move";
  MainForm->Panel19->show();
  Click(MainForm->Panel19);
  ASSERT_EQ(step, 9);
  ASSERT_EQ(isfirst, BLACK);
  // White is to move, but the refresh runs for black, the side of the last stone: the mark
  // stays black's own, yellow.
  EXPECT_EQ(QiZi[9][8], MARK_DOUBLE_THREE);
  EXPECT_GT(Pixels_Near(9, 8, YELLOW, 6), 0);
  EXPECT_EQ(Pixels_Near(9, 8, BLUE, 6), 0);
}

struct Box_Case {
  const char *name;
  int32_t level;
  bool connected;
  int32_t running, step;
  int32_t isfirst_after;
  bool ticked_after;
};

void PrintTo(const Box_Case &c, std::ostream *out) {
  *out << c.name;
}

class First_Move_Box : public Human_Window, public testing::WithParamInterface<Box_Case> {};

// The box starts unticked with the person or local side white; one click ticks it.
TEST_P(First_Move_Box, TickTakesOrSnapsBack) {
  const Box_Case &c = GetParam();
  Set_JiBie = c.level;
  Connected = c.connected;
  InTheWork = c.running;
  step = c.step;
  isfirst = WHITE;
  Click(MainForm->CheckBox);
  EXPECT_EQ(MainForm->CheckBox->isChecked(), c.ticked_after);
  EXPECT_EQ(isfirst, c.isfirst_after);
  EXPECT_EQ(step, c.step) << "no game was started";
}

INSTANTIATE_TEST_SUITE_P(Modes, First_Move_Box,
                         testing::Values(
                             // Before the first move the local colour changes at once.
                             Box_Case{"NetworkNoMoveYet", -100, true, 1, 0, BLACK, true},
                             Box_Case{"NetworkDuringTheGame", -100, true, 1, 2, WHITE, false},
                             Box_Case{"NetworkWithoutPeer", -100, false, 1, 2, WHITE, true},
                             // With no game running the tick waits for the next start.
                             Box_Case{"ComputerNoGame", 60, false, 0, 7, WHITE, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Human_Window, NoSoundAtAllWithSoundOff) {
  Set_Sound = false;
  Set_JiBie = 0;
  Press_Start();
  for (const int32_t code : {303, 1010, 403, 1110, 503, 1210, 603, 1310, 703})
    Press(Code_Row(code), Code_Line(code));
  ASSERT_EQ(Message(), QStringLiteral("黑棋赢"));
  Set_JiBie = 60;
  // The computer opens with the sound off too.
  Press_Start();
  ASSERT_EQ(step, 1);
  Place_Moves({303, 1313, 403, 1311, 503, 1309, 603});
  Press(7, 3);
  ASSERT_EQ(Message(), QStringLiteral("你赢啦"));
  EXPECT_TRUE(Recent_Beeps().empty());
}

}  // namespace
