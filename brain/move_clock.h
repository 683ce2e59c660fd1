// The manager's clock as the brain keeps it: the time for one move and for the match, the
// moment each answer is due, and the level of play whose measured cost fits until then.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

using Brain_Time = std::chrono::steady_clock::time_point;
using Brain_Duration = std::chrono::steady_clock::duration;

// The level of the instant move: the static scores alone, no lookahead at all.
constexpr int32_t INSTANT_LEVEL = 0;

class Move_Clock {
 public:
  // The manager's INFO values in milliseconds; a negative one is taken as none left.
  void Set_Turn_Limit(int64_t ms) { turn_ms_ = ms; }
  void Set_Match_Limit(int64_t ms) { match_ms_ = ms; }
  void Set_Time_Left(int64_t ms) { left_ms_ = ms; }

  // When the answer to a move asked at `arrived` must be written, with `free` empty crossings
  // on the board; none while the manager has set no limit.
  std::optional<Brain_Time> Deadline(Brain_Time arrived, int32_t free) const;

  // The strongest level of play, from `top` down, expected to end before `deadline` when it
  // starts at `now`: INSTANT_LEVEL when not even the weakest lookahead fits.
  int32_t Level_For(int32_t top, Brain_Time now, Brain_Time deadline) const;

  // A move at `level` took `took`, or ran out of time after `took` when not `finished`.
  void Record(int32_t level, Brain_Duration took, bool finished);
  // A new game starts from the empty board, where every level is cheap again.
  void Forget_Costs() { cost_.clear(); }

 private:
  int64_t turn_ms_ = -1;   // -1: no limit given
  int64_t match_ms_ = -1;  // -1: not given, 0: no limit
  int64_t left_ms_ = -1;   // -1: not given
  // The longest recent cost of each level that was played.
  std::map<int32_t, Brain_Duration> cost_;
};
