// The keyboard's cursor on the board and the words a screen reader says for the board: what
// stands on a crossing, and each move as it is played.
#pragma once

#include <QString>
#include <cstdint>

struct Board_Cursor {
  // The crossing the cursor stands on; 0 while it has not been placed since it was last hidden.
  int32_t Row = 0;
  int32_t Line = 0;
  // Drawn only once the keyboard has been used, so a mouse player's board looks as it always did.
  bool shown = false;

  // Shows the cursor; one that was hidden starts on the last stone played, or on the centre of
  // an empty board.
  void Show();
  // Hides it; the next showing starts afresh.
  void Hide();
  // Moves it by whole crossings, stopping at the board's edge.
  void Move(int32_t rows, int32_t lines);
  // Keeps the cursor on the board after the board size changed.
  void Keep_On_Board();
};

// "第8列第8行 黑棋": the crossing (Row across, Line down) and what stands on it, a forbidden point
// and the last stone played included.
QString Crossing_Text(int32_t Row, int32_t Line);

// "黑棋 第8列第8行": the stone of the move with this number (black plays the odd ones), or an
// empty text for a number with no move.
QString Move_Text(int32_t number);
