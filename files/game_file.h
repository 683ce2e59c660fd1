// The saved-game file as bytes: the 1020 bytes made from the game state and the game read back
// from them, with the key, the two check bytes and the test for a game a save could hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/globals.h"

constexpr std::size_t GAME_FILE_SIZE = 1020;
// The stored check bytes are the computed checks XOR these, so that a file whose checks were
// recomputed by hand with the plain formulas is still refused.
constexpr uint8_t XOR_CHECK_MASK = 0xA5;
constexpr uint8_t SUM_CHECK_MASK = 0x3C;

// Offsets of the parts that are not scrambled and of the first scrambled byte.
constexpr std::size_t SCRAMBLED_FROM = 100;
constexpr std::size_t KEY_OFFSET = 1017;
constexpr std::size_t XOR_CHECK_OFFSET = 1018;
constexpr std::size_t SUM_CHECK_OFFSET = 1019;

using Game_File_Bytes = std::array<uint8_t, GAME_FILE_SIZE>;

// One stored move: the column and the row byte; 0, 0 is no move.
struct Move_Pair {
  int32_t Row = 0;
  int32_t Line = 0;
  bool operator==(const Move_Pair &) const = default;
};

// Everything a saved game holds. Written from the globals every number keeps its low 8 bits;
// read from a file every number is the unsigned byte, every flag true only for a byte of 1.
struct Saved_Game {
  int32_t shu = 0, ying = 0, tot = 0, Set_36 = 0, Set_JiBie = 0;
  int32_t BigP1_Row = 0, BigP1_Line = 0, step = 0, InTheWork = 0, ZG_Rdm = 0, HuiQi_N = 0;
  int32_t MAX = 0, isfirst = 0, Set_B_Corlor = 0, Kind_Va = 0, Width_Va = 0;
  bool Shown_SiaoSi = false, Shown_Photo = false, Set_HuiQi = false, TiShi_3 = false,
       TiShi_6 = false;
  int32_t ShiTong_Row = 0, ShiTong_Line = 0;
  // Entry k - 1 is move k.
  std::array<Move_Pair, MAX_MOVES> moves{};
  bool operator==(const Saved_Game &) const = default;
};

// The game on the board as it is saved: the fields from the globals, the move list split into
// its pairs.
Saved_Game Game_Of_Globals();

// The 1020 bytes of a game under the given key: the warning text, the filler, the scrambled
// fields and moves, the key and the two check bytes.
Game_File_Bytes Game_File_Of(const Saved_Game &game, uint8_t key);

// The two check bytes, masked, that the first 1017 bytes of a file call for.
std::pair<uint8_t, uint8_t> Check_Bytes_Of(std::span<const uint8_t, KEY_OFFSET> bytes, uint8_t key);

// The game a file holds: nothing when it is shorter than 1020 bytes or a check byte does not
// match. Bytes after the first 1020 are not looked at. A level above 100 (network play) is
// read as 0, two people at one board.
std::optional<Saved_Game> Game_Of_File(std::span<const uint8_t> bytes);

// Whether a save of this program could have written the game: a board size of the eight,
// every move and the last-move and isolated-move crossings on that board (or none), no two
// moves on one crossing, the player's colour 0 or 1. The loader refuses anything else, so
// that no position read from a file can reach outside the board.
bool Could_Be_Saved(const Saved_Game &game);

// The game read into the globals: every saved field, settings and counters included.
void Set_Game_Fields(const Saved_Game &game);
// The saved move list into QiZi_Step, entry k = 100 x column byte + row byte; the stones are
// put on the board afterwards, from this list.
void Set_Move_List(const Saved_Game &game);
