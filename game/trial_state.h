// The tables one colour's trial stones are read from, kept from one pass to the next in the
// engine's kept state and brought up to date around the crossings that changed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/globals.h"
#include "game/trial_tables.h"

namespace trial_tables {

// The runs of the prepared colour beside each crossing: back along -d and ahead along +d,
// each counted up to five as the five test counts them, and the classes of the runs that a
// stone on the crossing would make. A row and a line beyond the board on every side let a run
// step off it, where the margin stops the count before their values are used.
struct Runs {
  uint8_t back[4];
  uint8_t ahead[4];
  uint8_t classes;
};

// What the three counters leave for a trial stone, and whether a stone of the colour lies
// within five cells on its lines.
struct Threes {
  int32_t huo3, tiao3;
  bool own;
  bool kept;
};

// What the four counter leaves for a trial stone; six is -1 when no trial was empty, so that
// Find_Six keeps its value. `reads` marks the trials whose cell and runs the result read: it
// stays good until one of them, or the stone's own runs, or the five points near it change.
// `silent` marks the empty trials that were counted and added nothing, and `six_trial` is the
// trial Find_Six was read from (-1: none): a stone on a silent trial other than that one
// leaves the result as it is.
struct Result {
  int32_t chong4;
  uint32_t reads;
  uint32_t silent;
  int8_t six;
  int8_t six_trial;
  bool valid;
};

// Flat tables: the board's cells with their margin, and the crossings with four spare rows
// and lines on every side; the trials of the four counter as steps in each.
constexpr int32_t BOARD_CELLS = Board_Grid::high - Board_Grid::low + 1;
constexpr int32_t SPARE_CELLS = MAX_LINES + 9;
constexpr int32_t RUN_CELLS = MAX_LINES + 2;

constexpr std::size_t Board_Index(int32_t Row, int32_t Line) {
  return static_cast<std::size_t>((Row - Board_Grid::low) * BOARD_CELLS + Line - Board_Grid::low);
}
constexpr std::size_t Spare_Index(int32_t Row, int32_t Line) {
  return static_cast<std::size_t>((Row + 4) * SPARE_CELLS + Line + 4);
}

// Everything one colour's trial stones are read from, kept from one pass to the next: the
// board it was made for, so that the next pass updates only around the crossings that
// changed, and the results of the crossings whose surroundings have not changed since.
struct Colour_State {
  bool built = false;
  int32_t lines = 0;
  bool overline = false;
  // The board with its margin, every cell a window or a run can read, in one array so that
  // the cells around a crossing are a fixed step away.
  int32_t flat_seen[BOARD_CELLS * BOARD_CELLS]{};
  int32_t &seen(int32_t Row, int32_t Line) { return flat_seen[Board_Index(Row, Line)]; }
  const int32_t &seen(int32_t Row, int32_t Line) const { return flat_seen[Board_Index(Row, Line)]; }
  Runs flat_runs[RUN_CELLS * RUN_CELLS]{};
  Runs &run(int32_t Row, int32_t Line) {
    return flat_runs[static_cast<std::size_t>(Row * RUN_CELLS + Line)];
  }
  const Runs &run(int32_t Row, int32_t Line) const {
    return flat_runs[static_cast<std::size_t>(Row * RUN_CELLS + Line)];
  }
  // Five spare rows and lines on every side, never read, so that a changed cell adds its
  // digit to the windows along its lines without a test for the board's edge.
  int32_t spare_and_window[4][MAX_LINES + 11][MAX_LINES + 11]{};
  int32_t &window(std::size_t i, int32_t Row, int32_t Line) {
    return spare_and_window[i][Row + 5][Line + 5];
  }
  // The threes of a trial stone on each crossing, read from its four windows and kept until
  // one of them changes; spare rows and lines as for the windows.
  Threes spare_and_threes[MAX_LINES + 11][MAX_LINES + 11]{};
  Threes &threes(int32_t Row, int32_t Line) { return spare_and_threes[Row + 5][Line + 5]; }
  // Four spare rows and lines on every side, never computed, so that the crossings around
  // one need no test for the board's edge.
  Result spare_and_result[SPARE_CELLS * SPARE_CELLS]{};
  Result &result(int32_t Row, int32_t Line) { return spare_and_result[Spare_Index(Row, Line)]; }
  // For each cell, the trials n for which the result of the stone n steps back read it;
  // a bit may outlive the reading, so each is checked against the result's own marks.
  uint32_t spare_and_readers[SPARE_CELLS * SPARE_CELLS]{};
  uint32_t &readers(int32_t Row, int32_t Line) { return spare_and_readers[Spare_Index(Row, Line)]; }
  // The empty crossings where a stone of this colour alone makes five or more.
  Crossing five_point[MAX_MOVES]{};
  // For each crossing, the trials n of the four counter that lie on a five point; spare rows
  // and lines as for the readers.
  uint32_t spare_and_near_fives[SPARE_CELLS * SPARE_CELLS]{};
  uint32_t &near_fives(int32_t Row, int32_t Line) {
    return spare_and_near_fives[Spare_Index(Row, Line)];
  }
  uint32_t near_fives(int32_t Row, int32_t Line) const {
    return spare_and_near_fives[Spare_Index(Row, Line)];
  }
  int32_t five_points = 0;
  bool listed[MAX_LINES + 1][MAX_LINES + 1]{};
};

}  // namespace trial_tables
