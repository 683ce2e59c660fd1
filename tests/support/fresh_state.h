// Every test starts from the state of a program that has just started: every global at its start
// value, the random generator in its start state, the centre table built and the board empty.
#pragma once

#include <gtest/gtest.h>

// The state the main window's creation leaves, without the geometry and the music.
void Fresh_Program_State();

// Puts the program state back before every test of the run: added to the listeners by the test
// mains, so no test can lean on what an earlier one left, whatever their order.
class Fresh_State_Listener : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo &) override { Fresh_Program_State(); }
};
