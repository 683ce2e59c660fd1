// The engine's golden record: fixed self-play games and positions whose moves, depths, random
// draws and score tables are hashed into one signature, so that any change of result shows.
#pragma once

#include <cstdint>
#include <span>

// One whole game of the computer against itself from the empty board. The program's
// generator starts the game in state `generator`, advanced by `draws` draws, so that games
// begin from different generator states.
struct Golden_Game {
  int32_t lines, level, points, rules, clock, draws;
  uint32_t generator = 0;
};

// One computer move on a position of `stones` stones laid out by a generator of the record's
// own from `seed`, black first; the computer plays the side to move.
struct Golden_Position {
  int32_t lines, level, points, rules, stones, seed;
};

// The full record: every board size 7 to 21, the competition rules off and on, levels 20 to
// 100, points 0 to 140 and several generator states, and the strongest whole games on 15 and
// 21 lines from generator states 0 to 7.
std::span<const Golden_Game> Golden_Games();
std::span<const Golden_Position> Golden_Positions();

// The short subset the tests play under the sanitizers, one strongest 21-line game among it.
std::span<const Golden_Game> Golden_Short_Games();
std::span<const Golden_Position> Golden_Short_Positions();

// Plays every game and every position from a fresh program state and hashes what the engine
// produced: each move, Deeps and Active_Deeps, the drifted level, the generator state at the
// end of each game and position, and the score tables and five slots of each position's
// move and of each game's last move. Leaves the program state as the last move left it.
uint64_t Golden_Signature(std::span<const Golden_Game> games,
                          std::span<const Golden_Position> positions);
