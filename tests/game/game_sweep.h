// One long-lived process playing like a game: whole games of every size, rule and level with
// undos, new games, size changes, laid-in positions, rule switches and dead or marked cells
// between turns, every computer turn compared with the straightforward one.
#pragma once

#include <cstdint>
#include <string>

namespace reference {

struct Sweep_Result {
  int64_t turns = 0;             // computer turns compared
  int64_t games = 0;             // games begun
  std::string first_difference;  // empty when every turn agreed
};

// Plays until `turns` computer turns have been compared or the first one differs. The program
// state is never reset in between, so every kept table lives as long as the process.
Sweep_Result Game_Like_Sweep(int64_t turns, uint32_t seed, int32_t highest_level = 100,
                             int32_t largest_board = 21);

}  // namespace reference
