// What must hold after any file went through the loader: a refused file changed nothing, a
// loaded one left a board, a move list and settings the rest of the program can work with.
#pragma once

#include <string>

#include "game/globals.h"
#include "game/move_code.h"

// Empty when the game now on the board is sound, else what is wrong with it.
inline std::string Loaded_Game_Fault() {
  constexpr int32_t SIZES[] = {7, 9, 11, 13, 15, 17, 19, 21};
  bool known_size = false;
  for (const int32_t size : SIZES) known_size = known_size || MAX == size;
  if (!known_size) return "board of " + std::to_string(MAX) + " lines";
  for (int32_t Row = -4; Row <= MAX + 5; ++Row) {
    for (int32_t Line = -4; Line <= MAX + 5; ++Line) {
      const bool inside = Row >= 1 && Row <= MAX && Line >= 1 && Line <= MAX;
      const int32_t code = QiZi[Row][Line];
      const bool allowed = inside ? code == WHITE || code == BLACK || code == EMPTY ||
                                        (code > 500 && code % 100 >= 2 && code % 100 <= 3)
                                  : code == MARGIN;
      if (!allowed)
        return "code " + std::to_string(code) + " at " + std::to_string(Move_Code(Row, Line));
    }
  }
  int32_t stones = 0;
  for (int32_t k = 1; k <= MAX_MOVES; ++k) {
    const int32_t code = QiZi_Step[k];
    if (code == 0) continue;
    const int32_t Row = Code_Row(code), Line = Code_Line(code);
    if (Row < 1 || Row > MAX || Line < 1 || Line > MAX)
      return "move " + std::to_string(k) + " off the board";
    // A deciding-line mark keeps its stone's colour as code mod 100 - 2.
    const int32_t cell = QiZi[Row][Line];
    if ((cell > 500 ? cell % 100 - 2 : cell) != k % 2)
      return "move " + std::to_string(k) + " has the wrong colour";
    ++stones;
  }
  int32_t on_board = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line) on_board += QiZi[Row][Line] != EMPTY;
  if (on_board != stones) return "stones that are in no move";
  if (!((BigP1_Row == 0 && BigP1_Line == 0) ||
        (BigP1_Row >= 1 && BigP1_Row <= MAX && BigP1_Line >= 1 && BigP1_Line <= MAX)))
    return "last move off the board";
  if (isfirst != 0 && isfirst != 1) return "colour " + std::to_string(isfirst);
  if (Set_JiBie < 0 || Set_JiBie > 100) return "level " + std::to_string(Set_JiBie);
  if (Connected) return "still connected";
  return {};
}
