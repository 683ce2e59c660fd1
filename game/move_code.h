// The move code: a crossing written as Row*100+Line, 0 for no crossing. It is the entry of
// the move list, the network move message and, split in two bytes, the saved move pair.
#pragma once

#include <cstdint>

constexpr int32_t Move_Code(int32_t row, int32_t line) {
  return row * 100 + line;
}
constexpr int32_t Code_Row(int32_t code) {
  return code / 100;
}
constexpr int32_t Code_Line(int32_t code) {
  return code % 100;
}
