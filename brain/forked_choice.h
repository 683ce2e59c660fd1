// The computer's choice at one level in a child process, so that a move running out of time
// can be given up at once: the engine works on the globals and cannot stop half-way, but a
// child works on its own copy of them and is simply killed. A child that ends in time hands
// back its whole game state, so the brain goes on exactly as if it had chosen itself.
// The random generator is the child's as the parent left it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

#include "brain/move_clock.h"
#include "game/globals.h"

class Forked_Choice {
 public:
  // Starts the child, which takes `start` as its program state and chooses there the move of
  // the side 1 - isfirst at `level` (the level and the person's points alike).
  Forked_Choice(int32_t level, const Game_State &start);
  // Kills a child still at work; the brain does not wait for its end.
  ~Forked_Choice();
  Forked_Choice(const Forked_Choice &) = delete;
  Forked_Choice &operator=(const Forked_Choice &) = delete;

  // False when no child could be started.
  bool Started() const { return child_ > 0; }

  // Waits until `deadline` at the latest. When the child chose in time, the program state and
  // the random generator become the child's (the move chosen, not placed) and the move code is
  // returned, 0 for no move at all; otherwise none, and the state is the caller's own.
  std::optional<int32_t> Wait(Brain_Time deadline);

 private:
  pid_t child_ = -1;
  int result_ = -1;  // the reading end of the child's pipe
};
