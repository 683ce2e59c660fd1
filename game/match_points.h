// The points arithmetic of a match against the computer: the person's account after a loss,
// a resignation and an undo, and the points won by wins, draws and playing on.
#pragma once

#include <cstdint>

// F, the board factor: boards of 7 to 11 lines earn and lose no points through it.
constexpr int32_t Board_Factor(int32_t lines) {
  return lines / 13;
}

// A lost game: a tenth off, rounded, and a small lift back for a small account.
constexpr int32_t Points_After_Loss(int32_t points, int32_t F) {
  if (F > 0) points = (points * 9 + 5) / 10;
  if (points < 30) points += F * (points + 10) / 20;
  return points;
}

// A new game started in the middle of a running one: a tenth off, rounded.
constexpr int32_t Points_After_Resignation(int32_t points, int32_t F) {
  return F > 0 ? (points * 9 + 5) / 10 : points;
}

// Won by the person: a win at level L (also the computer's forbidden shape, and a drawn
// position found after the computer's move).
constexpr int32_t Win_Bonus(int32_t F, int32_t L) {
  return F * (L + 5) / 10;
}

// The person's own five: black without the double-three rule above level 50 earns less.
constexpr int32_t Five_Bonus(int32_t F, int32_t L, bool person_black, bool double_three_rule) {
  return person_black && !double_three_rule && L > 50 ? F * (8 * L + 50) / 100 : Win_Bonus(F, L);
}

// A new game started late in a running one: the draw is accepted, whatever the board size.
constexpr int32_t Accepted_Draw_Bonus(int32_t L) {
  return (L + 10) / 20;
}

// Playing on: the computer's move 5 and every computer move that reaches a multiple of 20.
constexpr int32_t Move_Bonus(int32_t step, int32_t F) {
  return step == 5 || (step > 2 && step % 20 == 0) ? F : 0;
}

// The cost of taking back a pair of moves.
constexpr int32_t Undo_Cost(int32_t points, int32_t F) {
  return F * (points - 5) / 18;
}
