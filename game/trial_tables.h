// The threat counters' results for a trial stone on any empty crossing, read from the runs of
// one colour on the whole board and from pattern tables of the line windows.
#pragma once

#include <cstdint>
#include <span>

namespace trial_tables {

struct Crossing {
  int32_t Row, Line;
};

// Takes the runs of `which` on the board as it stands. The results below hold for this board
// with one trial stone added, until the board changes.
void Prepare(int32_t which);

// What Find_Huo3s, Find_2_0_1s and Find_Chong4s, in this order, leave in FindHuo3s,
// FindTiao3s, FindChong4s and Find_Six for a trial stone of the prepared colour on the empty
// crossing; the board is not touched.
void Detect(int32_t Row, int32_t Line);

// What Find_Five returns and leaves in Find_Six and FindChong4s for a stone of the prepared
// colour on the empty crossing.
bool Five(int32_t Row, int32_t Line);

// The empty crossings where a stone of the prepared colour makes five or more, in board
// order: everywhere else Five is false and leaves Find_Six cleared.
std::span<const Crossing> Five_Points();

}  // namespace trial_tables
