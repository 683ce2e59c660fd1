// The four lines through a crossing, in the order every detector examines them, with the
// direction code it reports and the unit step (Row, Line) along the line.
#pragma once

#include <array>
#include <cstdint>

struct Direction {
  int32_t code;  // 100, 200, 300 or 400: the hundreds part of the detectors' results
  int32_t dr;    // Row step
  int32_t dl;    // Line step
};

// Horizontal, vertical, rising diagonal (right and up), falling diagonal (right and down).
inline constexpr std::array<Direction, 4> Directions{
    {{100, 1, 0}, {200, 0, 1}, {300, 1, -1}, {400, 1, 1}}};

// The direction with the given code (100 .. 400).
constexpr const Direction &Direction_Of(int32_t code) {
  return Directions[static_cast<std::size_t>(code / 100 - 1)];
}
