// The patterns along one line that the threat counters and the winning-line marker share (a
// stone, an empty cell of code 5 only, the live and the split three) and the counters' scan order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "game/directions.h"
#include "game/globals.h"

// The cell j steps from (Row, Line) along d.
inline int32_t Cell_At(int32_t Row, int32_t Line, const Direction &d, int32_t j) {
  return Program_State.QiZi[Row + j * d.dr][Line + j * d.dl];
}

// Only code 5 is empty: a dead point or a warning marker is no open end.
inline bool Empty_At(int32_t Row, int32_t Line, const Direction &d, int32_t j) {
  return Cell_At(Row, Line, d, j) == EMPTY;
}

inline bool Stone_At(int32_t Row, int32_t Line, const Direction &d, int32_t j, int32_t which) {
  return Cell_At(Row, Line, d, j) == which;
}

// A live three of `which` along d with its middle stone m = (Row, Line): [..XXX.] or [.XXX..].
inline bool Live_Three_Around(int32_t Row, int32_t Line, const Direction &d, int32_t which) {
  return Program_State.QiZi[Row][Line] == which && Stone_At(Row, Line, d, -1, which) &&
         Stone_At(Row, Line, d, 1, which) && Empty_At(Row, Line, d, -2) &&
         Empty_At(Row, Line, d, 2) && (Empty_At(Row, Line, d, -3) || Empty_At(Row, Line, d, 3));
}

// The same with the crossing (PRow, PLine) among its three stones.
inline bool Live_Three(int32_t Row, int32_t Line, const Direction &d, int32_t PRow, int32_t PLine,
                       int32_t which) {
  bool through = false;
  for (int32_t j = -1; j <= 1; ++j)
    through = through || (Row + j * d.dr == PRow && Line + j * d.dl == PLine);
  return through && Live_Three_Around(Row, Line, d, which);
}

// True when the cell (Row, Line) lies on the line through (PRow, PLine) along d.
constexpr bool On_Line(int32_t Row, int32_t Line, const Direction &d, int32_t PRow, int32_t PLine) {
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
  if (Program_State.QiZi[Row][Line] != EMPTY || !Stone_At(Row, Line, d, -1, which) ||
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

// A middle stone or a gap near the crossing, as an offset from it, with one direction along
// which it can hold a three through the crossing.
struct Near_Cell {
  int32_t dr, dl;
  std::size_t direction;  // index into Directions
};

// The middle stones of the live threes through the crossing: the 3 x 3 square Row by Row,
// within a Row Line by Line, each cell with the directions in their order, keeping only
// the pairs that put the crossing among the three stones. The counter visits exactly these,
// in this order, which is the order its result depends on.
inline constexpr std::array<Near_Cell, 12> Three_Middles = [] {
  std::array<Near_Cell, 12> cells{};
  std::size_t n = 0;
  for (int32_t dr = -1; dr <= 1; ++dr)
    for (int32_t dl = -1; dl <= 1; ++dl)
      for (std::size_t i = 0; i < Directions.size(); ++i) {
        const Direction &d = Directions[i];
        const bool through =
            (dr == 0 && dl == 0) || (dr == d.dr && dl == d.dl) || (dr == -d.dr && dl == -d.dl);
        if (through) cells[n++] = {dr, dl, i};
      }
  return cells;
}();

// The gaps of the split threes through the crossing: the 5 x 5 square in the same order
// without the knight's-move offsets, each cell with the directions whose line through the
// crossing it lies on (one, or all four for the crossing itself).
inline constexpr std::array<Near_Cell, 20> Split_Gaps = [] {
  std::array<Near_Cell, 20> cells{};
  std::size_t n = 0;
  for (int32_t dr = -2; dr <= 2; ++dr)
    for (int32_t dl = -2; dl <= 2; ++dl) {
      if (dr * dl == 2 || dr * dl == -2) continue;
      for (std::size_t i = 0; i < Directions.size(); ++i)
        if (On_Line(dr, dl, Directions[i], 0, 0)) cells[n++] = {dr, dl, i};
    }
  return cells;
}();

// Runs visit(index) for every index of a scan table in order, the index a type whose value
// is a constant, so that every cell the entry looks at has a fixed offset.
template <std::size_t size, typename Visit>
inline void For_Each_Entry(Visit &&visit) {
  [&]<std::size_t... i>(std::index_sequence<i...>) {
    (visit(std::integral_constant<std::size_t, i>{}), ...);
  }
  (std::make_index_sequence<size>{});
}
