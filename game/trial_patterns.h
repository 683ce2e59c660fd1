// The fixed tables of the trial tables: the threes of every line window, built from the
// counters' own patterns, the counters' scan orders and the five test by the runs' classes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/directions.h"
#include "game/line_patterns.h"

namespace trial_tables {

// A cell of a line window seen by the prepared colour.
inline constexpr int32_t OWN = 0, OPEN = 1, OTHER = 2;
// A window is the eleven cells k = -5 .. 5 as base-3 digits, k = -5 lowest; the digit of the
// crossing itself, k = 0, is read as the trial stone whatever it holds.
inline constexpr int32_t WINDOWS = 177147;   // 3^11
inline constexpr int32_t TOP_DIGIT = 59049;  // 3^10, the weight of k = 5

// One window's hits: bits 0..2 a live three with its middle stone at offset -1, 0, 1; bits
// 3..6 a split three with its gap at -2, -1, 1, 2; bit 7 a stone of the colour anywhere in
// the window beside the trial stone. Built from the counters' own patterns on
// a line of eleven cells with the trial stone in the middle, once at start-up.
inline const std::array<uint8_t, WINDOWS> Window_Hits = [] {
  std::array<uint8_t, WINDOWS> hits{};
  for (int32_t index = 0; index < WINDOWS; ++index) {
    int32_t cell[11] = {};
    for (int32_t k = -5, rest = index; k <= 5; ++k) {
      cell[k + 5] = rest % 3;
      rest /= 3;
    }
    uint8_t h = 0;
    for (int32_t k = -5; k <= 5; ++k)
      if (k != 0 && cell[k + 5] == OWN) h = 0x80;
    cell[5] = OWN;
    auto at = [&](int32_t k) { return cell[k + 5]; };
    for (int32_t m = -1; m <= 1; ++m) {
      if (at(m - 1) == OWN && at(m) == OWN && at(m + 1) == OWN && at(m - 2) == OPEN &&
          at(m + 2) == OPEN && (at(m - 3) == OPEN || at(m + 3) == OPEN))
        h |= static_cast<uint8_t>(1 << (m + 1));
    }
    constexpr int32_t gaps[4] = {-2, -1, 1, 2};
    for (int32_t n = 0; n < 4; ++n) {
      const int32_t g = gaps[n];
      if (at(g) != OPEN || at(g - 1) != OWN || at(g + 1) != OWN) continue;
      const bool split = at(g + 2) == OWN
                             ? at(g - 2) == OPEN && at(g + 3) == OPEN
                             : at(g - 2) == OWN && at(g + 2) == OPEN && at(g - 3) == OPEN;
      if (split) h |= static_cast<uint8_t>(1 << (3 + n));
    }
    hits[static_cast<std::size_t>(index)] = h;
  }
  return hits;
}();

// An entry of a counter's scan table: the direction and the bit of the window hits it reads.
struct Scan_Entry {
  uint8_t direction, bit;
};

// The position along direction d of an offset on its line.
inline constexpr int32_t Along(const Direction &d, int32_t dr, int32_t dl) {
  return d.dr != 0 ? dr / d.dr : dl / d.dl;
}

inline constexpr std::array<Scan_Entry, Three_Middles.size()> Middle_Scan = [] {
  std::array<Scan_Entry, Three_Middles.size()> scan{};
  for (std::size_t n = 0; n < Three_Middles.size(); ++n) {
    const Near_Cell &c = Three_Middles[n];
    const int32_t m = Along(Directions[c.direction], c.dr, c.dl);
    scan[n] = {static_cast<uint8_t>(c.direction), static_cast<uint8_t>(m + 1)};
  }
  return scan;
}();

// The gaps in scan order without the crossing itself, which holds the trial stone.
inline constexpr std::array<Scan_Entry, Split_Gaps.size() - 4> Gap_Scan = [] {
  std::array<Scan_Entry, Split_Gaps.size() - 4> scan{};
  std::size_t n = 0;
  for (const Near_Cell &c : Split_Gaps) {
    if (c.dr == 0 && c.dl == 0) continue;
    const int32_t g = Along(Directions[c.direction], c.dr, c.dl);
    scan[n++] = {static_cast<uint8_t>(c.direction),
                 static_cast<uint8_t>(3 + (g < 0 ? g + 2 : g + 1))};
  }
  return scan;
}();

// FindHuo3s for every choice of the four lines' live-three bits (three a line, the first
// line lowest), and FindTiao3s for every choice of their split-three bits (four a line),
// each counted in the scan order of its counter.
inline const std::array<int32_t, 1 << 12> Huo3s_Of = [] {
  std::array<int32_t, 1 << 12> result{};
  for (uint32_t key = 0; key < result.size(); ++key) {
    int32_t huo3 = 0;
    for (const Scan_Entry &e : Middle_Scan) {
      if (key >> (3 * e.direction + e.bit) & 1)
        huo3 = huo3 % 100 + Directions[e.direction].code + 1;
    }
    result[key] = huo3;
  }
  return result;
}();

inline const std::array<int32_t, 1 << 16> Tiao3s_Of = [] {
  std::array<int32_t, 1 << 16> result{};
  for (uint32_t key = 0; key < result.size(); ++key) {
    int32_t tiao3 = 0, first = 0, second = 0;
    for (const Scan_Entry &e : Gap_Scan) {
      if (!(key >> (4 * e.direction + e.bit - 3) & 1)) continue;
      if (first == 0)
        first = Directions[e.direction].code;
      else
        second = Directions[e.direction].code;
      ++tiao3;
    }
    // Two overlapping split threes on one line, [.X.XX.X.] through the middle pair, are one.
    if (tiao3 == 2 && first == second) tiao3 = 1;
    result[key] = tiao3 > 0 ? tiao3 + first : 0;
  }
  return result;
}();

// The trials of the four counter in its order (the crossing itself left out): offset,
// direction and signed distance along it.
struct Trial {
  int32_t dr, dl;
  int32_t direction;
  int32_t distance;
};

inline constexpr std::array<Trial, 32> Four_Trials = [] {
  std::array<Trial, 32> trials{};
  std::size_t n = 0;
  for (int32_t dr = -4; dr <= 4; ++dr)
    for (int32_t dl = -4; dl <= 4; ++dl) {
      if ((dr == 0 && dl == 0) || !(dr * dl == 0 || dr == dl || dr == -dl)) continue;
      for (int32_t i = 0; i < 4; ++i) {
        const Direction &d = Directions[static_cast<std::size_t>(i)];
        if (On_Line(dr, dl, d, 0, 0)) trials[n++] = {dr, dl, i, Along(d, dr, dl)};
      }
    }
  return trials;
}();

// The index in Four_Trials of the trial at a distance -5 .. 5 along a direction (-1 for
// none: the crossing itself and the fifth cell lie beyond the counter's reach), and of the
// trial at an offset.
inline constexpr std::array<std::array<int32_t, 11>, 4> Trial_At = [] {
  std::array<std::array<int32_t, 11>, 4> at{};
  for (auto &line : at) line.fill(-1);
  for (std::size_t n = 0; n < Four_Trials.size(); ++n)
    at[static_cast<std::size_t>(Four_Trials[n].direction)]
      [static_cast<std::size_t>(Four_Trials[n].distance + 5)] = static_cast<int32_t>(n);
  return at;
}();

inline constexpr std::array<std::array<int32_t, 9>, 9> Trial_By_Offset = [] {
  std::array<std::array<int32_t, 9>, 9> at{};
  for (auto &row : at) row.fill(-1);
  for (std::size_t n = 0; n < Four_Trials.size(); ++n)
    at[static_cast<std::size_t>(Four_Trials[n].dr + 4)]
      [static_cast<std::size_t>(Four_Trials[n].dl + 4)] = static_cast<int32_t>(n);
  return at;
}();

// A run of the five test: 0 shorter than five, 1 exactly five, 2 six or more.
inline constexpr uint8_t Run_Class(int32_t run) {
  return run < 5 ? 0 : (run == 5 ? 1 : 2);
}

// The five test of a stone from the classes of its four runs (two bits each, the lines in
// their order): bit 0 the result, bit 1 Find_Six, bits 2..4 the index + 1 of the last line
// of five or more, which the test writes into FindChong4s. One table per overline rule.
inline constexpr std::array<std::array<uint8_t, 256>, 2> Five_Outcome = [] {
  std::array<std::array<uint8_t, 256>, 2> outcome{};
  for (int32_t rule = 0; rule < 2; ++rule)
    for (int32_t code = 0; code < 256; ++code) {
      bool result = false, six = false;
      int32_t last = 0;
      for (int32_t i = 0; i < 4; ++i) {
        const int32_t c = code >> (2 * i) & 3;
        if (c == 0) continue;
        result = true;
        last = i + 1;
        if (c == 2 && rule == 1) {
          six = true;
          result = false;
          break;
        }
      }
      outcome[static_cast<std::size_t>(rule)][static_cast<std::size_t>(code)] =
          static_cast<uint8_t>((result ? 1 : 0) | (six ? 2 : 0) | last << 2);
    }
  return outcome;
}();

}  // namespace trial_tables
