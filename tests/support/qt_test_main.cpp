// Test main for everything that needs a Qt application: the offscreen platform unless a
// display was asked for, so the tests run on a machine without one; every test from a fresh
// program state.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/support/fresh_state.h"

int main(int argc, char **argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Fresh_State_Listener);
  return RUN_ALL_TESTS();
}
