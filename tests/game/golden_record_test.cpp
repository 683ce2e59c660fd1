// The golden record's short subset, checked under the sanitizers: any change of a move, a
// depth, a random draw or a score table changes the signature.
#include "game/golden_record.h"

#include <gtest/gtest.h>

#include <array>

#include "game/globals.h"
#include "game/new_board.h"
#include "game/random.h"

namespace {

class GoldenRecord : public ::testing::Test {
 protected:
  void TearDown() override {
    Set_Start_Values();
    Program_Random = Random_Generator{};
  }
};

// The signature the straightforward evaluation of the test tree gives the short subset
// (the benchmark prints it afresh): the engine must play and score exactly as it does.
TEST_F(GoldenRecord, ShortSubsetKeepsTheStraightforwardSignature) {
  EXPECT_EQ(Golden_Signature(Golden_Short_Games(), Golden_Short_Positions()),
            0x63a0b03997c28127ull);
}

TEST_F(GoldenRecord, SignatureSeesOneChangedMove) {
  // A position one stone apart gives another signature: the hash covers what it claims.
  const Golden_Position position = Golden_Short_Positions()[6];
  Golden_Position moved = position;
  moved.stones += 1;
  EXPECT_NE(Golden_Signature({}, std::array{position}), Golden_Signature({}, std::array{moved}));
}

}  // namespace
