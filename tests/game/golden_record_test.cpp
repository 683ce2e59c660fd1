// The golden record's short subset, checked under the sanitizers: any change of a move, a
// depth, a random draw or a score table changes the signature.
#include "game/golden_record.h"

#include <gtest/gtest.h>

#include <array>

#include "game/globals.h"
#include "game/new_board.h"
#include "game/random.h"

namespace {

// Small boards and moderate strengths, so that the sanitizer build plays them in seconds;
// the benchmark prints the signature of the whole record.
constexpr std::array<Golden_Game, 6> Short_Games{{{7, 100, 140, 11, 151, 5},
                                                  {9, 60, 60, 0, 160, 0},
                                                  {11, 20, 0, 10, 171, 10},
                                                  {15, 80, 70, 1, 188, 15},
                                                  {19, 40, 60, 11, 190, 3},
                                                  {21, 60, 30, 0, 200, 7}}};

constexpr std::array<Golden_Position, 12> Short_Positions{{{7, 100, 140, 11, 12, 1},
                                                           {9, 100, 140, 0, 20, 2},
                                                           {9, 80, 95, 1, 30, 3},
                                                           {11, 60, 70, 10, 16, 4},
                                                           {13, 40, 40, 11, 24, 5},
                                                           {15, 20, 0, 0, 9, 6},
                                                           {15, 60, 60, 11, 40, 7},
                                                           {17, 80, 60, 1, 33, 8},
                                                           {19, 60, 75, 10, 26, 9},
                                                           {21, 40, 70, 11, 48, 10},
                                                           {21, 100, 60, 0, 3, 11},
                                                           {13, 60, 20, 11, 60, 12}}};

class GoldenRecord : public ::testing::Test {
 protected:
  void TearDown() override {
    Set_Start_Values();
    Program_Random = Random_Generator{};
  }
};

TEST_F(GoldenRecord, ShortSubsetKeepsItsSignature) {
  EXPECT_EQ(Golden_Signature(Short_Games, Short_Positions), 0x891d8080ba6f4776ull);
}

TEST_F(GoldenRecord, SignatureSeesOneChangedMove) {
  // A position one stone apart gives another signature: the hash covers what it claims.
  Golden_Position moved = Short_Positions[6];
  moved.stones += 1;
  EXPECT_NE(Golden_Signature({}, std::array{Short_Positions[6]}),
            Golden_Signature({}, std::array{moved}));
}

}  // namespace
