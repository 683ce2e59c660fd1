// The brain's game on the shared game state: the board of a match, the stones of both sides
// by crossing, taking one back, and the engine's reply chosen as the game's computer does.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "brain/move_clock.h"

// A crossing of the game (Row the column, Line the row, both from 1).
struct Crossing {
  int32_t Row = 0;
  int32_t Line = 0;
  bool operator==(const Crossing &) const = default;
};

struct Position_Stone {
  Crossing at;
  bool own = false;  // the brain's stone, else the opponent's
};

// Board sizes the brain plays: every size from 7 to 21. The game's own windows offer the odd
// ones; tournaments play 20 as well, with the centre scores of an even board.
bool Playable_Size(int32_t lines);

class Brain_Game {
 public:
  // Every global at its start value, freestyle rules, and the level (20 .. 100) as the
  // computer's difficulty. The person's points follow the level, so no drift changes it:
  // level 60 is the game's opponent at start, level 100 runs every lookahead stage.
  explicit Brain_Game(int32_t level);

  // A new match on an empty board of `lines` lines (a playable size).
  void New_Match(int32_t lines);
  // A new game on the same board; the levels' measured costs start afresh.
  void New_Game();

  bool Has_Board() const { return has_board_; }
  bool Board_Empty() const;
  bool On_Board(Crossing at) const;
  bool Holds_Stone(Crossing at) const;

  // The opponent's stone on a free crossing of the board.
  void Play_Opponent(Crossing at);
  // A whole new position; stones on distinct free crossings of the board, in move order.
  void Set_Position(const std::vector<Position_Stone> &stones);
  // Removes the stone on the crossing.
  void Take_Back(Crossing at);
  // The manager's clock, set by its INFO lines.
  Move_Clock &Clock() { return clock_; }

  // The engine chooses its move for a request that arrived at `arrived`, places it and
  // returns it; none when the board is full. Without a time limit it plays at the brain's
  // level; with one it steps down to a lower level, or to the instant move of the static
  // scores, wherever the measured costs say the level would not end in time.
  std::optional<Crossing> Reply(Brain_Time arrived);

 private:
  void Empty_Board();
  int32_t Timed_Choice(Brain_Time deadline);

  int32_t level_;
  Move_Clock clock_;
  bool has_board_ = false;
  // The brain's colour in this game, -1 until the first stone shows it.
  int32_t own_colour_ = -1;
};
