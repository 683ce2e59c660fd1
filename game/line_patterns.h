// The three patterns along one line that the threat counters and the winning-line marker
// share: a stone, an empty cell (code 5 only), the live three and the split three.
#pragma once

#include <cstdint>

#include "game/directions.h"
#include "game/globals.h"

// The cell j steps from (Row, Line) along d.
inline int32_t Cell_At(int32_t Row, int32_t Line, const Direction &d, int32_t j) {
  return QiZi[Row + j * d.dr][Line + j * d.dl];
}

// Only code 5 is empty: a dead point or a warning marker is no open end.
inline bool Empty_At(int32_t Row, int32_t Line, const Direction &d, int32_t j) {
  return Cell_At(Row, Line, d, j) == EMPTY;
}

inline bool Stone_At(int32_t Row, int32_t Line, const Direction &d, int32_t j, int32_t which) {
  return Cell_At(Row, Line, d, j) == which;
}

// A live three of `which` along d with its middle stone m = (Row, Line) and the crossing
// (PRow, PLine) among its three stones: [..XXX.] or [.XXX..].
inline bool Live_Three(int32_t Row, int32_t Line, const Direction &d, int32_t PRow, int32_t PLine,
                       int32_t which) {
  if (QiZi[Row][Line] != which || !Stone_At(Row, Line, d, -1, which) ||
      !Stone_At(Row, Line, d, 1, which))
    return false;
  bool through = false;
  for (int32_t j = -1; j <= 1; ++j)
    through = through || (Row + j * d.dr == PRow && Line + j * d.dl == PLine);
  return through && Empty_At(Row, Line, d, -2) && Empty_At(Row, Line, d, 2) &&
         (Empty_At(Row, Line, d, -3) || Empty_At(Row, Line, d, 3));
}

// True when the cell (Row, Line) lies on the line through (PRow, PLine) along d.
inline bool On_Line(int32_t Row, int32_t Line, const Direction &d, int32_t PRow, int32_t PLine) {
  switch (d.code) {
    case 100:
      return Line == PLine;
    case 200:
      return Row == PRow;
    case 300:
      return Row - PRow == PLine - Line;
    default:
      return Row - PRow == Line - PLine;
  }
}

// A split three of `which` along d around the empty gap g = (Row, Line): [.X.XX.] with the
// pair after the gap, or [.XX.X.] with the pair before it.
inline bool Split_Three(int32_t Row, int32_t Line, const Direction &d, int32_t which) {
  if (QiZi[Row][Line] != EMPTY || !Stone_At(Row, Line, d, -1, which) ||
      !Stone_At(Row, Line, d, 1, which))
    return false;
  if (Stone_At(Row, Line, d, 2, which))
    return Empty_At(Row, Line, d, -2) && Empty_At(Row, Line, d, 3);
  return Stone_At(Row, Line, d, -2, which) && Empty_At(Row, Line, d, 2) &&
         Empty_At(Row, Line, d, -3);
}

// The knight's-move offsets of the 5 x 5 square lie on none of the four lines.
inline bool Knight_Offset(int32_t Row, int32_t Line, int32_t PRow, int32_t PLine) {
  const int32_t product = (PRow - Row) * (PLine - Line);
  return product == 2 || product == -2;
}
