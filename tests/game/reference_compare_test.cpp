// The fast engine agrees with the reference evaluation, pass by pass, on random positions;
// the benchmark runs the same comparison on a hundred thousand of them.
#include "tests/game/reference_compare.h"

#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/new_board.h"

namespace {

TEST(ReferenceCompare, EveryPassAgreesOnRandomPositions) {
  for (const uint32_t seed : {1u, 2u}) {
    const reference::Compare_Result result = reference::Compare_With_Engine(80, seed);
    EXPECT_EQ(result.first_difference, "") << "seed " << seed;
    EXPECT_EQ(result.positions, 80);
  }
  // Everything the comparison touched goes back to its start value.
  Set_Start_Values();
  Build_Centre_Scores(true);
  Reset_Board();
  QiZiFen_J.fill({});
  QiZiFen_F.fill({});
  isfirst = 0;
  Active_Deeps = QiangZhi = 0;
  ShiTong_Row = ShiTong_Line = 0;
  FindHuo3s = FindTiao3s = FindChong4s = 0;
  Find_Six = false;
}

}  // namespace
