// The straightforward turn: Choose_Computer_Move with the reference passes put in place of the
// engine's, from a copy of the program state that is put back afterwards.
#include "tests/game/reference_turn.h"

#include <sstream>

#include "game/computer_turn.h"
#include "game/static_scores.h"
#include "tests/game/reference_scores.h"

namespace reference {

namespace {

// Plays one computer turn twice from the same program state, once with these passes and once with
// the engine's own, and reports where the outcomes part. The passes are swapped in through the
// global Replaced_Passes, and each outcome is a full copy of the state and generator taken right
// after the move is chosen. The straightforward turn goes first because it puts everything back,
// so the engine's turn starts from the same point and its result is what remains.
const Score_Passes Passes{c_initFen_AND_CerterFen, c_LaJiFen, c_ZhiMing_Fen, c_Pre_One_Fen,
                          c_Xiao_Meihua};

template <typename Grid>
void Add_Grid(std::ostringstream &text, const char *name, const Grid &engine,
              const Grid &straightforward, int32_t low, int32_t high) {
  for (int32_t Row = low; Row <= high; ++Row) {
    for (int32_t Line = low; Line <= high; ++Line) {
      // The length is checked before each entry, so the text may run slightly past 400 characters,
      // and grids added later then stay silent.
      if (engine[Row][Line] == straightforward[Row][Line] || text.tellp() > 400) continue;
      text << " " << name << " (" << Row << "," << Line << ") " << engine[Row][Line] << " for "
           << straightforward[Row][Line];
    }
  }
}

}  // namespace

const Score_Passes &Straightforward_Passes() {
  return Passes;
}

// Runs whichever passes are in place at the call, which lets Straightforward_Turn reuse it.
Turn_Outcome Engine_Turn() {
  Turn_Outcome outcome;
  outcome.code = Choose_Computer_Move();
  outcome.state = Program_State;
  outcome.random = Program_Random;
  return outcome;
}

Turn_Outcome Straightforward_Turn() {
  const Game_State state = Program_State;
  const Random_Generator random = Program_Random;
  Replaced_Passes = &Passes;
  Turn_Outcome outcome = Engine_Turn();
  // Without this reset the next Engine_Turn would still use the reference passes and be compared
  // with itself.
  Replaced_Passes = nullptr;
  Program_State = state;
  // The generator goes back too, so that the second turn draws the same random numbers.
  Program_Random = random;
  return outcome;
}

Turn_Outcome Played_Turn() {
  Turn_Outcome outcome;
  outcome.code = QiZi_Step[step];
  outcome.state = Program_State;
  outcome.random = Program_Random;
  return outcome;
}

std::string Turn_Difference(const Turn_Outcome &engine, const Turn_Outcome &straightforward,
                            bool with_board) {
  std::ostringstream text;
  const Game_State &a = engine.state, &b = straightforward.state;
  if (engine.code != straightforward.code)
    text << " move " << engine.code << " for " << straightforward.code;
  Add_Grid(text, "QiZiFen_J", a.QiZiFen_J, b.QiZiFen_J, 1, a.MAX);
  Add_Grid(text, "QiZiFen_F", a.QiZiFen_F, b.QiZiFen_F, 1, a.MAX);
  Add_Grid(text, "QiZi_ZongFen", a.QiZi_ZongFen, b.QiZi_ZongFen, 1, a.MAX);
  // The range takes in the margin around the playing area, so a stray write outside the board
  // shows up too.
  if (with_board) Add_Grid(text, "QiZi", a.QiZi, b.QiZi, -4, 26);
  const int32_t slots_a[] = {a.BigP1_Row,  a.BigP1_Line, a.BigP2_Row,  a.BigP2_Line, a.BigP3_Row,
                             a.BigP3_Line, a.BigP4_Row,  a.BigP4_Line, a.BigP5_Row,  a.BigP5_Line};
  const int32_t slots_b[] = {b.BigP1_Row,  b.BigP1_Line, b.BigP2_Row,  b.BigP2_Line, b.BigP3_Row,
                             b.BigP3_Line, b.BigP4_Row,  b.BigP4_Line, b.BigP5_Row,  b.BigP5_Line};
  for (int k = 0; k < 10; ++k)
    if (slots_a[k] != slots_b[k]) text << " five slots differ";
  if (a.Deeps != b.Deeps || a.Active_Deeps != b.Active_Deeps || a.Set_JiBie != b.Set_JiBie ||
      a.ShiTong_Row != b.ShiTong_Row || a.ShiTong_Line != b.ShiTong_Line)
    text << " strength or ShiTong point differs";
  // Catches turns that chose the same move but used the generator differently.
  if (engine.random.State() != straightforward.random.State()) text << " generator differs";
  return text.str();
}

std::string Compare_Turn(Turn_Outcome *engine) {
  const Turn_Outcome straightforward = Straightforward_Turn();
  const Turn_Outcome mine = Engine_Turn();
  if (engine != nullptr) *engine = mine;
  // The engine's outcome is passed first, so each entry reads as the engine's value for the
  // reference value.
  return Turn_Difference(mine, straightforward);
}

}  // namespace reference
