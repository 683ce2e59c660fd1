// The score word: one signed 32-bit scale of 4-bit fields, from a five (AAAA) down to far
// proximity (GGGG) and the centre score in the units. Values are only added and compared.
#pragma once

#include <cstdint>

constexpr int32_t AAAA = 256 * 256 * 256 * 16;  // a five: the game is won here
constexpr int32_t BBBB = 256 * 256 * 256;       // double four
constexpr int32_t CCCC = 256 * 256 * 16;        // four plus three
constexpr int32_t DDDD = 256 * 256;             // double live three
constexpr int32_t EEEE = 256 * 16;              // single live three or single four
constexpr int32_t FFFF = 256;                   // next to a stone
constexpr int32_t GGGG = 16;                    // two crossings from a stone
