// Live threes, split threes and fours through a stone at (8, 8): counts, direction codes,
// what counts as an open end, and the forbidden double three.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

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

// Shapes across the board: several lines, a stone that need not be at the centre, edges.
struct Placed_Line {
  int32_t Row, Line, direction;
  std::string_view pattern;
};
struct Shape_Case {
  const char *name;
  int32_t rules;
  std::vector<Placed_Line> lines;
  int32_t Row, Line;
  // The detector run on black at (Row, Line), giving its result counter (or 1 and 0 for the
  // double-three test).
  int32_t (*detect)(int32_t Row, int32_t Line);
  int32_t expected;
};

int32_t Live_Threes(int32_t Row, int32_t Line) {
  Find_Huo3s(Row, Line, BLACK);
  return FindHuo3s;
}
int32_t Split_Threes(int32_t Row, int32_t Line) {
  Find_2_0_1s(Row, Line, BLACK);
  return FindTiao3s;
}
int32_t Fours(int32_t Row, int32_t Line) {
  Find_Chong4s(Row, Line, BLACK);
  return FindChong4s;
}
int32_t Double_Three(int32_t Row, int32_t Line) {
  return Find_2Hou3(Row, Line, BLACK) ? 1 : 0;
}

TEST_F(Threat_Test, ShapesAcrossTheBoard) {
  const Shape_Case cases[] = {
      {"a three against the edge is dead", 0, {{1, 8, 100, "XXX.."}}, 2, 8, Live_Threes, 0},
      // With one empty crossing before it the three is live: the other end has room.
      {"one crossing before the edge", 0, {{1, 8, 100, ".XXX.."}}, 3, 8, Live_Threes, 101},
      {"the edge and a stone", 0, {{1, 8, 100, ".XXX.O"}}, 3, 8, Live_Threes, 0},
      {"against the far edge", 0, {{11, 8, 100, "..XXX"}}, 14, 8, Live_Threes, 0},
      // Two live threes: the hundreds part is the direction of the middle stone found last,
      // the middle stones being visited Row by Row, then Line by Line.
      {"middles (8, 7) then (9, 8)", 0, {{8, 5, 200, ".XXX."}, {7, 8, 100, ".XXX."}}, 8, 8,
       Live_Threes, 102},
      {"middles (7, 8) then (8, 9)", 0, {{5, 8, 100, ".XXX."}, {8, 7, 200, ".XXX."}}, 8, 8,
       Live_Threes, 202},
      // The rising gap (7, 9) is visited before the vertical gap (8, 7).
      {"split threes keep the first direction", 0,
       {{8, 5, 200, ".X.XX."}, {5, 11, 300, ".X.XX."}}, 8, 8, Split_Threes, 302},
      {"three hits, two on one line, not corrected", 0,
       {{4, 8, 100, ".X.XX.X."}, {8, 4, 200, ".X.XX."}}, 8, 8, Split_Threes, 103},
      {"a four against the edge makes five inward only", 0, {{1, 8, 100, "XXXX."}}, 1, 8, Fours,
       101},
      // The vertical trial (8, 12) comes before the horizontal one (12, 8).
      {"two fours", 0, {{7, 8, 100, "OXXXX."}, {8, 7, 200, "OXXXX."}}, 8, 8, Fours, 102},
      {"the trial's five runs across the stone's line", 0,
       {{8, 8, 100, "X"}, {4, 9, 100, "XXXX"}}, 8, 8, Fours, 101},
      {"two live threes", 10, {{5, 8, 100, "..XXX.."}, {5, 5, 400, "..XXX.."}}, 8, 8,
       Double_Three, 1},
      {"one live three", 10, {{5, 8, 100, "..XXX.."}}, 8, 8, Double_Three, 0},
      {"overlapping split threes on one line", 10, {{4, 8, 100, ".X.XX.X."}}, 8, 8, Double_Three,
       0},
      {"a three against a dead point does not count", 10,
       {{5, 8, 100, "..XXX.."}, {8, 5, 200, "..XXXD"}}, 8, 8, Double_Three, 0},
  };
  for (const Shape_Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh_Board(15, c.rules);
    for (const Placed_Line &l : c.lines) Put_Line(l.Row, l.Line, l.direction, l.pattern);
    EXPECT_EQ(c.detect(c.Row, c.Line), c.expected);
  }
}

// The counters' scans written out plainly, square by square and direction by
// direction, returning the result instead of writing the global.
bool Stone(int32_t Row, int32_t Line, int32_t which) {
  return QiZi[Row][Line] == which;
}
bool Empty(int32_t Row, int32_t Line) {
  return QiZi[Row][Line] == EMPTY;
}

int32_t Scanned_Huo3s(int32_t PRow, int32_t PLine, int32_t which) {
  int32_t result = 0;
  for (int32_t Row = PRow - 1; Row <= PRow + 1; ++Row) {
    for (int32_t Line = PLine - 1; Line <= PLine + 1; ++Line) {
      if (!Stone(Row, Line, which)) continue;
      for (int32_t direction : {100, 200, 300, 400}) {
        const auto [code, dr, dl] = Direction_Of(direction);
        const auto at = [&](int32_t j) { return std::pair{Row + j * dr, Line + j * dl}; };
        const bool through = at(-1) == std::pair{PRow, PLine} || at(0) == std::pair{PRow, PLine} ||
                             at(1) == std::pair{PRow, PLine};
        const bool three =
            Stone(Row - dr, Line - dl, which) && Stone(Row + dr, Line + dl, which) &&
            Empty(Row - 2 * dr, Line - 2 * dl) && Empty(Row + 2 * dr, Line + 2 * dl) &&
            (Empty(Row - 3 * dr, Line - 3 * dl) || Empty(Row + 3 * dr, Line + 3 * dl));
        if (through && three) result = result % 100 + code + 1;
      }
    }
  }
  return result;
}

int32_t Scanned_Tiao3s(int32_t PRow, int32_t PLine, int32_t which) {
  int32_t result = 0, first = 0, second = 0;
  for (int32_t Row = PRow - 2; Row <= PRow + 2; ++Row) {
    for (int32_t Line = PLine - 2; Line <= PLine + 2; ++Line) {
      const int32_t product = (PRow - Row) * (PLine - Line);
      if (product == 2 || product == -2 || !Empty(Row, Line)) continue;
      for (int32_t direction : {100, 200, 300, 400}) {
        const bool on_line[] = {Line == PLine, Row == PRow, Row - PRow == PLine - Line,
                                Row - PRow == Line - PLine};
        const auto [code, dr, dl] = Direction_Of(direction);
        const auto stone = [&](int32_t j) { return Stone(Row + j * dr, Line + j * dl, which); };
        const auto empty = [&](int32_t j) { return Empty(Row + j * dr, Line + j * dl); };
        const bool three =
            stone(-1) && stone(1) &&
            ((stone(2) && empty(-2) && empty(3)) || (stone(-2) && empty(2) && empty(-3)));
        if (!on_line[direction / 100 - 1] || !three) continue;
        (first == 0 ? first : second) = code;
        ++result;
      }
    }
  }
  if (result == 2 && first == second) result = 1;
  return result > 0 ? result + first : 0;
}

// Also gives Find_Six as the last trial left it: `six` is untouched when nothing was tried.
int32_t Scanned_Chong4s(int32_t PRow, int32_t PLine, int32_t which, bool &six) {
  FindChong4s = 0;
  for (int32_t Row = PRow - 4; Row <= PRow + 4; ++Row) {
    for (int32_t Line = PLine - 4; Line <= PLine + 4; ++Line) {
      const int32_t dr = Row - PRow, dl = Line - PLine;
      if ((dr * dl != 0 && dr != dl && dr != -dl) || !Empty(Row, Line)) continue;
      QiZi[Row][Line] = which;
      if (Find_Five(Row, Line, which)) ++FindChong4s;
      six = Find_Six;
      QiZi[Row][Line] = EMPTY;
    }
  }
  return FindChong4s;
}

// Random boards of every size and mix, every rule setting, a stone of either colour put on
// every crossing in turn.
TEST_F(Threat_Test, CountersAgreeWithTheSquareScans) {
  std::mt19937 random(77);
  int32_t live = 0, split = 0, fours = 0;
  for (int32_t board = 0; board < 24; ++board) {
    const int32_t size = 7 + 2 * (board % 8);
    for (int32_t rules : {0, 1, 10, 11}) {
      Random_Board(random, size, rules, Random_Mixes[board % 4]);
      for (int32_t Row = 1; Row <= size; ++Row) {
        for (int32_t Line = 1; Line <= size; ++Line) {
          const int32_t drawn = QiZi[Row][Line];
          for (int32_t colour : {BLACK, WHITE}) {
            QiZi[Row][Line] = colour;
            const Board_Grid board_before = QiZi;
            SCOPED_TRACE(testing::Message() << "(" << Row << ", " << Line << ") colour " << colour
                                            << " rules " << rules);
            const int32_t huo3s = Scanned_Huo3s(Row, Line, colour);
            Find_Huo3s(Row, Line, colour);
            ASSERT_EQ(FindHuo3s, huo3s);
            const int32_t tiao3s = Scanned_Tiao3s(Row, Line, colour);
            Find_2_0_1s(Row, Line, colour);
            ASSERT_EQ(FindTiao3s, tiao3s);

            bool six = board % 2 == 0;
            const int32_t chong4s = Scanned_Chong4s(Row, Line, colour, six);
            ASSERT_TRUE(QiZi == board_before);
            Find_Six = board % 2 == 0;
            FindChong4s = 555;
            Find_Chong4s(Row, Line, colour);
            ASSERT_EQ(FindChong4s, chong4s);
            ASSERT_EQ(Find_Six, six);
            ASSERT_TRUE(QiZi == board_before);
            live += huo3s % 100;
            split += tiao3s % 100;
            fours += chong4s % 100;
          }
          QiZi[Row][Line] = drawn;
        }
      }
    }
  }
  EXPECT_GT(live, 1000) << "the boards hold live threes";
  EXPECT_GT(split, 1000) << "split threes";
  EXPECT_GT(fours, 1000) << "and fours";
}

}  // namespace
