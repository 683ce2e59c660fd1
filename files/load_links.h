// The two steps of loading that reach into network play and the rules and options window, which
// the windows install at start-up.
#pragma once

#include <functional>

struct Load_Links {
  // Ends network play as the disconnect panel does (closing the connection or stopping to
  // listen), before a game replaces the one on the board.
  std::function<void()> end_network_play;
  // Brings the main window's first-move box and the rules and options window's title line and
  // controls into line with the game just read, without their handlers running: nothing read
  // changes and no new game starts.
  std::function<void()> align_rules_window;
};

extern Load_Links Loading_Links;
