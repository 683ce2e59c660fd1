// The game-end check after a placed stone: a five first, then under the competition rules
// an overline or black's double three; and a scripted two-person game under each rule.
#include "game/game_end.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string_view>

#include "board_fixture.h"
#include "game/move_code.h"
#include "game/place_stone.h"

namespace {

using Game_End_Test = Board_Test;

std::array<int32_t, 6> Last_Codes() {
  return {Last_P[1], Last_P[2], Last_P[3], Last_P[4], Last_P[5], Last_P[6]};
}

// Pictures of Rows 4..12 by Lines 4..12, the stone just placed at their centre (8, 8).
using Picture = std::initializer_list<std::string_view>;
const Picture Five = {"", "", "", "", "XXXXX...."};
const Picture Six = {"", "", "", "", "XXXXXX..."};
const Picture White_Six = {"", "", "", "", "OOOOOO..."};
const Picture White_Five = {"", "", "", "", "OOOOO...."};
// Two live threes through the stone: across and down.
const Picture Double_Three = {"", "", "", "....X....", "...XXX...", "....X...."};
const Picture White_Double_Three = {"", "", "", "....O....", "...OOO...", "....O...."};
// A line across, with two live threes through the stone, down and falling.
const Picture Five_And_Double_Three = {"", "", "", "...XX....", "XXXXX....", "....XX..."};
const Picture Six_And_Double_Three = {"", "", "", "...XX....", "XXXXXX...", "....XX..."};
const Picture Live_Three = {"", "", "", "", "...XXX..."};

struct End_Case {
  const char *name;
  Picture picture;
  int32_t rules;
  End_Kind kind;
  std::array<int32_t, 6> codes;  // Last_P afterwards; untouched (zero) while the game goes on
};

TEST_F(Game_End_Test, Outcomes) {
  constexpr std::array<int32_t, 6> five_codes{408, 508, 608, 708, 808, 0};
  constexpr std::array<int32_t, 6> six_codes{408, 508, 608, 708, 808, 908};
  constexpr std::array<int32_t, 6> three_codes{808, 908, 708, 808, 809, 807};
  constexpr std::array<int32_t, 6> none{};
  const End_Case cases[] = {
      {"five, rules off", Five, 0, END_FIVE, five_codes},
      {"five, both rules", Five, 11, END_FIVE, five_codes},
      {"white five, both rules", White_Five, 11, END_FIVE, five_codes},
      {"five with a double three wins", Five_And_Double_Three, 10, END_FIVE, five_codes},
      {"six, rules off: a five", Six, 0, END_FIVE, five_codes},
      {"six, double-three rule only: a five", Six, 10, END_FIVE, five_codes},
      {"six, overline rule", Six, 1, END_OVERLINE, six_codes},
      {"six, both rules", Six, 11, END_OVERLINE, six_codes},
      {"white six, overline rule", White_Six, 1, END_OVERLINE, six_codes},
      {"six and double three, both rules: the overline", Six_And_Double_Three, 11, END_OVERLINE,
       six_codes},
      {"six and double three, double-three rule: a five", Six_And_Double_Three, 10, END_FIVE,
       five_codes},
      {"double three, double-three rule", Double_Three, 10, END_DOUBLE_THREE, three_codes},
      {"double three, both rules", Double_Three, 11, END_DOUBLE_THREE, three_codes},
      {"double three, overline rule only", Double_Three, 1, END_NONE, none},
      {"double three, rules off", Double_Three, 0, END_NONE, none},
      {"white double three is never forbidden", White_Double_Three, 10, END_NONE, none},
      {"a single live three", Live_Three, 11, END_NONE, none},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh_Board(15, c.rules);
    Put_Picture(4, 4, c.picture);
    EXPECT_EQ(Game_End_Check(8, 8, QiZi[8][8]), c.kind);
    EXPECT_EQ(Last_Codes(), c.codes);
  }
}

struct Outcome {
  int32_t moves;
  End_Kind kind;
};

// Two people at one board: black makes the odd moves; each stone is placed by its move code,
// recorded and checked, and the game stops at the first move that ends it.
Outcome Play(std::initializer_list<int32_t> codes) {
  InTheWork = 1;
  step = 0;
  for (int32_t code : codes) {
    const int32_t colour = step % 2 == 0 ? BLACK : WHITE;
    Place_Stone(code, colour);
    const End_Kind kind = Game_End_Check(Code_Row(code), Code_Line(code), colour);
    if (kind != END_NONE) {
      InTheWork = 0;
      return {step, kind};
    }
  }
  return {step, END_NONE};
}

// Black builds threes at (6..8, 8) and (8, 6..8), then fills Line 8 from Row 4 to Row 9;
// white plays out of the way along Row 1.
const std::initializer_list<int32_t> Script = {608, 101, 708, 103, 806, 105, 807, 107,
                                               808, 109, 908, 111, 408, 113, 508};

struct Script_Case {
  int32_t rules;
  Outcome outcome;
  std::array<int32_t, 6> codes;
};

TEST_F(Game_End_Test, ScriptedGameUnderEachRule) {
  const Script_Case cases[] = {
      {0, {15, END_FIVE}, {408, 508, 608, 708, 808, 0}},
      {1, {15, END_OVERLINE}, {408, 508, 608, 708, 808, 908}},
      {10, {9, END_DOUBLE_THREE}, {708, 808, 608, 807, 808, 806}},
      {11, {9, END_DOUBLE_THREE}, {708, 808, 608, 807, 808, 806}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "rules " << c.rules);
    Fresh_Board(15, c.rules);
    const Outcome outcome = Play(Script);
    EXPECT_EQ(outcome.moves, c.outcome.moves);
    EXPECT_EQ(outcome.kind, c.outcome.kind);
    EXPECT_EQ(InTheWork, 0);
    EXPECT_EQ(step, c.outcome.moves);
    EXPECT_EQ(QiZi_Step[step], Script.begin()[step - 1]);
    EXPECT_EQ(QiZi_Step[step + 1], 0);
    EXPECT_EQ(QiZi[Code_Row(QiZi_Step[step])][Code_Line(QiZi_Step[step])], BLACK);
    EXPECT_EQ(Last_Codes(), c.codes);
  }
}

}  // namespace
