// The game-like sweep: a random program of games and the things a player does between turns.
#include "tests/game/game_sweep.h"

#include <random>
#include <sstream>

#include "game/find.h"
#include "game/globals.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "game/place_stone.h"
#include "game/self_play.h"
#include "tests/game/reference_turn.h"

namespace reference {

namespace {

// Plays random games on the program's own globals and checks the engine's choice at each computer
// turn against the straightforward evaluation. Run opens a game, then alternates Computer_Turn,
// which compares and normally plays a stone, with Between_Turns, which may undo, lay, mark or
// change settings. Two flags link them: a finished game forces a new one, and a repeat makes the
// next turn compute without playing. The first difference ends the run, reported with the recent
// events kept in history_.
class Sweep {
 public:
  Sweep(uint32_t seed, int32_t highest_level, int32_t largest_board)
      : random_(seed), highest_level_(highest_level), largest_board_(largest_board) {}

  Sweep_Result Run(int64_t turns) {
    New_Game(true);
    while (result_.turns < turns) {
      if (!Computer_Turn()) break;
      Between_Turns();
    }
    return result_;
  }

 private:
  int32_t Percent() { return Below(100); }
  // n must be at least 1, since the range is 0 to n - 1 with both ends included.
  int32_t Below(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(random_); }

  void Note(const std::string &event) {
    history_ << " " << event;
    if (history_.tellp() > 600) {
      // Only the last 300 characters stay. Setting the text moves the write position to its start,
      // so without the seek to the end the next event would overwrite the oldest ones.
      const std::string text = history_.str();
      history_.str(text.substr(text.size() - 300));
      history_.seekp(0, std::ios::end);
    }
  }

  // A new game, now and then on another board size, with new settings; the person plays
  // either colour.
  void New_Game(bool new_size) {
    if (new_size) {
      // Odd sizes from 7 up: a largest board of 13 gives Below(4), hence 7, 9, 11 or 13. The
      // centre scores depend on MAX and are rebuilt with it.
      MAX = 7 + 2 * Below((largest_board_ - 7) / 2 + 1);
      Build_Centre_Scores(false);
    }
    constexpr int32_t rules[] = {0, 1, 10, 11};
    Set_36 = rules[Below(4)];
    // Levels run from 20 to the highest one, which must therefore be at least 20.
    Set_JiBie = 20 + Below(highest_level_ - 19);
    tot = Below(141);
    ZG_Rdm = Below(200);
    Start_Self_Play();
    isfirst = Below(2);
    ++result_.games;
    std::ostringstream text;
    text << "new game " << MAX << " lines rules " << Set_36 << " level " << Set_JiBie << " points "
         << tot;
    Note(text.str());
  }

  // A position laid into the board as the loader lays one: the moves in order, black first,
  // none making a five, then the computer to move.
  void Lay_Position() {
    Reset_Board();
    step = 0;
    const int32_t stones = Below(MAX * MAX / 3 + 1);
    const int32_t centre = (MAX + 1) / 2;
    // Occupied crossings and those that would make a five are passed over, so the tries are
    // bounded and fewer stones than drawn may be laid.
    for (int32_t tries = 0; step < stones && tries < 20 * stones + 20; ++tries) {
      // Stones stay in a square around the centre: on 15 lines from 8 - 5 to 8 + 5, so 3 to 13.
      const int32_t Row = centre - MAX / 3 + Below(2 * (MAX / 3) + 1);
      const int32_t Line = centre - MAX / 3 + Below(2 * (MAX / 3) + 1);
      if (QiZi[Row][Line] != EMPTY) continue;
      const int32_t colour = step % 2 == 0 ? BLACK : WHITE;
      // A trial stone for the detector, lifted again before Place_Stone lays the real one.
      // Find_Six is read only after Find_Five has run.
      QiZi[Row][Line] = colour;
      const bool five = Find_Five(Row, Line, colour) || Find_Six;
      QiZi[Row][Line] = EMPTY;
      if (five) continue;
      Place_Stone(Move_Code(Row, Line), colour);
      Mouse_X = Row;
      Mouse_Y = Line;
    }
    // The computer's side is 1 - isfirst. After 4 stones black is due, so isfirst becomes WHITE
    // and the computer plays black.
    isfirst = step % 2 == 0 ? WHITE : BLACK;
    InTheWork = 1;
    std::ostringstream text;
    text << "laid " << step << " stones";
    Note(text.str());
  }

  void Undo(int32_t stones) {
    for (int32_t k = 0; k < stones && step > 0; ++k) Take_Back_Stone();
    const int32_t last = QiZi_Step[step];
    Mouse_X = Code_Row(last);
    Mouse_Y = Code_Line(last);
    isfirst = step % 2 == 0 ? WHITE : BLACK;
    InTheWork = 1;
    Note(stones == 1 ? "undo one" : "undo two");
  }

  // A few empty crossings made dead or given a warning marker, as the scans leave them.
  void Mark_Cells() {
    constexpr int32_t marks[] = {
        DEAD, DEAD, MARK_SIX, MARK_DOUBLE_THREE, MARK_DOUBLE_THREE_OTHER, MARK_SIX_OTHER};
    for (int32_t k = 1 + Below(3); k > 0; --k) {
      const int32_t Row = 1 + Below(MAX), Line = 1 + Below(MAX);
      if (QiZi[Row][Line] == EMPTY) QiZi[Row][Line] = marks[Below(6)];
    }
    Note("marked cells");
  }

  void Between_Turns() {
    const int32_t p = Percent();
    // The bands of p give each event its share; from 36 up nothing happens. A new game leaves
    // playing_ as it is, and the next turn, which cannot be a repeat, sets it.
    if (!playing_ || p < 4) {
      New_Game(Percent() < 40);
    } else if (p < 8) {
      Lay_Position();
    } else if (p < 14) {
      Undo(1);
    } else if (p < 20) {
      Undo(2);
    } else if (p < 24) {
      constexpr int32_t rules[] = {0, 1, 10, 11};
      Set_36 = rules[Below(4)];
      Note("rules " + std::to_string(Set_36));
    } else if (p < 30) {
      Mark_Cells();
    } else if (p < 33) {
      Set_JiBie = 20 + Below(highest_level_ - 19);
      tot = Below(141);
      Note("level " + std::to_string(Set_JiBie) + " points " + std::to_string(tot));
    } else if (p < 36) {
      // The choice computed again on the same board, with no stone placed.
      repeat_ = true;
    }
  }

  // Returns false at the first difference.
  bool Computer_Turn() {
    // Computed before the engine plays, while the board is still the one the engine is to choose
    // on.
    const Turn_Outcome straightforward = Straightforward_Turn();
    std::string difference;
    ++result_.turns;
    if (repeat_) {
      repeat_ = false;
      // The state and the generator are put back after the comparison, so the game goes on as if
      // this extra choice had not been made.
      const Game_State state = Program_State;
      const Random_Generator generator = Program_Random;
      difference = Turn_Difference(Engine_Turn(), straightforward);
      Program_State = state;
      Program_Random = generator;
      Note("choice again");
    } else {
      const int32_t before = step;
      End_Kind end = END_NONE;
      const Self_Play_State state = Self_Play_Move(end);
      playing_ = state == Self_Play_State::Going_On;
      Turn_Outcome engine = Played_Turn();
      // No crossing to play: the turn placed nothing.
      if (step == before) engine.code = 0;
      difference = Turn_Difference(engine, straightforward, step == before);
      Note(std::to_string(QiZi_Step[step]));
    }
    if (difference.empty()) return true;
    std::ostringstream text;
    text << "turn " << result_.turns << " (" << MAX << " lines, rules " << Set_36 << ", step "
         << step << "):" << difference << "; before it:" << history_.str();
    result_.first_difference = text.str();
    return false;
  }

  // Separate from Program_Random, so the sweep's own draws do not use up the program's.
  std::mt19937 random_;
  int32_t highest_level_, largest_board_;
  Sweep_Result result_;
  std::ostringstream history_;
  bool playing_ = true;
  bool repeat_ = false;
};

}  // namespace

Sweep_Result Game_Like_Sweep(int64_t turns, uint32_t seed, int32_t highest_level,
                             int32_t largest_board) {
  return Sweep(seed, highest_level, largest_board).Run(turns);
}

}  // namespace reference
