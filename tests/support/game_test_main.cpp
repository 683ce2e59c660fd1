// Test main of the game tests: every test from a fresh program state.
#include <gtest/gtest.h>

#include "tests/support/fresh_state.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Fresh_State_Listener);
  return RUN_ALL_TESTS();
}
