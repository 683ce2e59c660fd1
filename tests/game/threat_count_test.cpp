// Live threes, split threes and fours through a stone at (8, 8): counts, direction codes,
// what counts as an open end, and the forbidden double three.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board_fixture.h"
#include "game/find.h"

namespace {

using Threat_Test = Board_Test;

// One shape along one line: `pattern` starts at offset `from` from (8, 8) along `direction`.
struct Line_Case {
  std::string_view pattern;
  int32_t from;
  int32_t direction;
  int32_t expected;
};

void Put_Around_Centre(const Line_Case &c) {
  const Direction &d = Direction_Of(c.direction);
  Put_Line(8 + c.from * d.dr, 8 + c.from * d.dl, c.direction, c.pattern);
}

int32_t Colour_At_Centre() {
  return QiZi[8][8] == WHITE ? WHITE : BLACK;
}

TEST_F(Threat_Test, LiveThrees) {
  const Line_Case cases[] = {
      {"..XXX..", -3, 100, 101},                           // the stone in the middle
      {"..XXX..", -2, 100, 101},                           // the stone at the low end
      {"..XXX..", -4, 100, 101},                           // the stone at the high end
      {"O.XXX..", -3, 100, 101},                           // one open cell beyond is enough
      {"..XXX.O", -3, 100, 101}, {"O.XXX.O", -3, 100, 0},  // no open cell beyond either end
      {".OXXX..", -3, 100, 0},                             // blocked right next to the three
      {".DXXX..", -3, 100, 0},                             // a dead point is no open end
      {"..XXXM.", -3, 100, 0},                             // nor is a warning marker
      {"..XXXX.", -3, 100, 0},                             // four stones are no three
      {"..OOO..", -3, 100, 101}, {"..XXX..", -3, 200, 201},
      {"..XXX..", -3, 300, 301}, {"..XXX..", -3, 400, 401},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " from " << c.from << " dir " << c.direction);
    Fresh_Board();
    Put_Around_Centre(c);
    FindHuo3s = 999;
    Find_Huo3s(8, 8, Colour_At_Centre());
    EXPECT_EQ(FindHuo3s, c.expected);
  }
}

TEST_F(Threat_Test, LiveThreeAgainstTheEdge) {
  Put_Line(1, 8, 100, "XXX..");
  Find_Huo3s(2, 8, BLACK);
  EXPECT_EQ(FindHuo3s, 0);
  // With one empty crossing before it the three is live: the other end has room.
  Fresh_Board();
  Put_Line(1, 8, 100, ".XXX..");
  Find_Huo3s(3, 8, BLACK);
  EXPECT_EQ(FindHuo3s, 101);
  Fresh_Board();
  Put_Line(1, 8, 100, ".XXX.O");
  Find_Huo3s(3, 8, BLACK);
  EXPECT_EQ(FindHuo3s, 0);
  Fresh_Board();
  Put_Line(11, 8, 100, "..XXX");
  Find_Huo3s(14, 8, BLACK);
  EXPECT_EQ(FindHuo3s, 0);
}

// Two live threes: the hundreds part is the direction of the middle stone found last, the
// middle stones being visited Row by Row, then Line by Line.
TEST_F(Threat_Test, TwoLiveThreesReportTheLastHit) {
  Put_Line(8, 5, 200, ".XXX.");  // middle (8, 7)
  Put_Line(7, 8, 100, ".XXX.");  // middle (9, 8)
  Find_Huo3s(8, 8, BLACK);
  EXPECT_EQ(FindHuo3s, 102);

  Fresh_Board();
  Put_Line(5, 8, 100, ".XXX.");  // middle (7, 8)
  Put_Line(8, 7, 200, ".XXX.");  // middle (8, 9)
  Find_Huo3s(8, 8, BLACK);
  EXPECT_EQ(FindHuo3s, 202);
}

TEST_F(Threat_Test, SplitThrees) {
  const Line_Case cases[] = {
      {".X.XX.", -3, 100, 101},  // gap before the stone
      {".X.XX.", -4, 100, 101},  // the stone at the high end
      {".X.XX.", -1, 100, 101},  // the stone at the low end
      {".XX.X.", -2, 100, 101},
      {".XX.X.", -4, 100, 101},
      {"OX.XX.", -3, 100, 0},  // both outer ends must be empty
      {".X.XXO", -3, 100, 0},
      {"MX.XX.", -3, 100, 0},
      {".XDXX.", -3, 100, 0},      // a dead gap is no gap
      {".X.XX.X.", -4, 100, 101},  // two overlapping threes on one line count once
      {".X.XX.X.", -3, 100, 101},
      {".X.XX.X.", -1, 100, 101},  // only the first of them holds the stone
      {".O.OO.", -3, 100, 101},
      {".X.XX.", -3, 200, 201},
      {".X.XX.", -3, 300, 301},
      {".XX.X.", -2, 400, 401},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " from " << c.from << " dir " << c.direction);
    Fresh_Board();
    Put_Around_Centre(c);
    FindTiao3s = 999;
    Find_2_0_1s(8, 8, Colour_At_Centre());
    EXPECT_EQ(FindTiao3s, c.expected);
  }
}

TEST_F(Threat_Test, SplitThreesKeepTheFirstDirection) {
  // The rising gap (7, 9) is visited before the vertical gap (8, 7).
  Put_Line(8, 5, 200, ".X.XX.");
  Put_Line(5, 11, 300, ".X.XX.");
  ASSERT_EQ(QiZi[7][9], EMPTY);
  Find_2_0_1s(8, 8, BLACK);
  EXPECT_EQ(FindTiao3s, 302);

  // Three hits, two of them on one line, are not corrected.
  Fresh_Board();
  Put_Line(4, 8, 100, ".X.XX.X.");
  Put_Line(8, 4, 200, ".X.XX.");
  Find_2_0_1s(8, 8, BLACK);
  EXPECT_EQ(FindTiao3s, 103);
}

TEST_F(Threat_Test, Fours) {
  const Line_Case cases[] = {
      {".XXXX.", -1, 100, 102},                          // open four: both ends make five
      {"OXXXX.", -1, 100, 101},                          // closed at one end
      {"X.XXX", -4, 100, 101},                           // broken fours
      {"XX.XX", -1, 100, 101},  {".XXX..", -1, 100, 0},  // a three makes no five
      {".XXXX.", -2, 200, 202}, {".XXXX.", -3, 300, 302},
      {"OXXXX.", -4, 400, 401}, {".OOOO.", -1, 100, 102},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " from " << c.from << " dir " << c.direction);
    Fresh_Board();
    Put_Around_Centre(c);
    FindChong4s = 305;
    Find_Chong4s(8, 8, Colour_At_Centre());
    EXPECT_EQ(FindChong4s, c.expected);
  }
}

TEST_F(Threat_Test, FourCountsFollowTheTrialsFive) {
  // Against the edge only the inner end makes five.
  Put_Line(1, 8, 100, "XXXX.");
  Find_Chong4s(1, 8, BLACK);
  EXPECT_EQ(FindChong4s, 101);

  // Two fours: the vertical trial (8, 12) comes before the horizontal one (12, 8).
  Fresh_Board();
  Put_Line(7, 8, 100, "OXXXX.");
  Put_Line(8, 7, 200, "OXXXX.");
  Find_Chong4s(8, 8, BLACK);
  EXPECT_EQ(FindChong4s, 102);

  // The trial's five may run across the line through the stone.
  Fresh_Board();
  QiZi[8][8] = BLACK;
  Put_Line(4, 9, 100, "XXXX");
  Find_Chong4s(8, 8, BLACK);
  EXPECT_EQ(FindChong4s, 101);
}

TEST_F(Threat_Test, FourThatMakesSixUnderTheOverlineRule) {
  // O X X X X . X rising: the gap makes six, with the rule no four but still a direction.
  for (auto [rules, expected] : {std::pair{0, 301}, {1, 300}}) {
    Fresh_Board(15, rules);
    Put_Line(5, 11, 300, "OXXXX.X");
    const Board_Grid before = QiZi;
    Find_Chong4s(8, 8, BLACK);
    EXPECT_EQ(FindChong4s, expected) << "rules " << rules;
    EXPECT_TRUE(QiZi == before) << "every trial stone is taken back";
  }
}

struct Double_Three_Case {
  const char *name;
  int32_t rules, colour;
  bool forbidden;
  int32_t huo3s, tiao3s;
};

TEST_F(Threat_Test, DoubleThreeNeedsBlackAndTheRule) {
  const Double_Three_Case cases[] = {
      {"black, rule on", 10, BLACK, true, 101, 201},
      {"black, both rules", 11, BLACK, true, 101, 201},
      {"black, rules off", 0, BLACK, false, 0, 0},
      {"black, overline rule only", 1, BLACK, false, 0, 0},
      {"white, rule on", 10, WHITE, false, 0, 0},
      // A saved game may carry any byte here: every value above 9 means the rule is on.
      {"black, a rule value above the two digits", 20, BLACK, true, 101, 201},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh_Board(15, c.rules);
    const char stone = c.colour == BLACK ? 'X' : 'O';
    Put_Line(5, 8, 100, std::string{'.', '.', stone, stone, stone, '.', '.'});
    Put_Line(8, 5, 200, std::string{'.', stone, '.', stone, stone, '.'});
    FindHuo3s = FindTiao3s = 77;
    EXPECT_EQ(Find_2Hou3(8, 8, c.colour), c.forbidden);
    EXPECT_EQ(FindHuo3s, c.huo3s);
    EXPECT_EQ(FindTiao3s, c.tiao3s);
  }
}

TEST_F(Threat_Test, DoubleThreeShapes) {
  Fresh_Board(15, 10);
  Put_Line(5, 8, 100, "..XXX..");
  Put_Line(5, 5, 400, "..XXX..");
  EXPECT_TRUE(Find_2Hou3(8, 8, BLACK)) << "two live threes";

  Fresh_Board(15, 10);
  Put_Line(5, 8, 100, "..XXX..");
  EXPECT_FALSE(Find_2Hou3(8, 8, BLACK)) << "one live three";

  Fresh_Board(15, 10);
  Put_Line(4, 8, 100, ".X.XX.X.");
  EXPECT_FALSE(Find_2Hou3(8, 8, BLACK)) << "overlapping split threes on one line";

  Fresh_Board(15, 10);
  Put_Line(5, 8, 100, "..XXX..");
  Put_Line(8, 5, 200, "..XXXD");
  EXPECT_FALSE(Find_2Hou3(8, 8, BLACK)) << "a three against a dead point does not count";
}

}  // namespace
