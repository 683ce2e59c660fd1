// The game's own computer player in the test process, on the same positions as the brain:
// a fresh program state, stones placed as the game places them, and the computer's choice.
#pragma once

#include <cstdint>
#include <string>

#include "game/computer_turn.h"
#include "game/find.h"
#include "game/globals.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "game/place_stone.h"
#include "game/random.h"

class Game_Reference {
 public:
  // The game at the start of a run, against a person whose points equal the level.
  explicit Game_Reference(int32_t level) {
    Set_Start_Values();
    Program_Random = Random_Generator{};
    QiZiFen_J.fill({});
    QiZiFen_F.fill({});
    QiZi_ZongFen.fill({});
    Set_JiBie = level;
    tot = level;
  }

  void New_Board(int32_t lines) {
    MAX = lines;
    Build_Centre_Scores(true);
    New_Game();
  }

  void New_Game() {
    Reset_Board();
    step = 0;
    InTheWork = 1;
    Mouse_X = Mouse_Y = 0;
    ShiTong_Row = ShiTong_Line = 0;
    BigP1_Row = BigP1_Line = 0;
  }

  // The person's stone at the protocol's X,Y.
  void Person(int32_t x, int32_t y, int32_t colour) {
    Place_Stone(Move_Code(x + 1, y + 1), colour);
    Mouse_X = x + 1;
    Mouse_Y = y + 1;
  }

  // A stone of the computer's side in a given position.
  void Computer_Stone(int32_t x, int32_t y, int32_t colour) {
    Place_Stone(Move_Code(x + 1, y + 1), colour);
  }

  // The computer's move for `colour`, placed; the protocol's "X,Y".
  std::string Computer_Move(int32_t colour) {
    isfirst = 1 - colour;
    const int32_t code = Choose_Computer_Move();
    if (code == 0) return "none";
    Place_Stone(code, colour);
    last_five_ = Find_Five(Code_Row(code), Code_Line(code), colour);
    return std::to_string(Code_Row(code) - 1) + "," + std::to_string(Code_Line(code) - 1);
  }

  // The undo of the game: the last stone off the board, dead crossings alive again.
  void Undo_Last() {
    const int32_t code = QiZi_Step[step];
    QiZi[Code_Row(code)][Code_Line(code)] = EMPTY;
    QiZi_Step[step] = 0;
    --step;
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        if (QiZi[Row][Line] == DEAD) QiZi[Row][Line] = EMPTY;
      }
    }
  }

  bool Free(int32_t x, int32_t y) const { return QiZi[x + 1][y + 1] > MARGIN; }
  // The computer's last move made five.
  bool Last_Five() const { return last_five_; }

 private:
  bool last_five_ = false;
};
