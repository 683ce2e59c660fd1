// Fixed-size arrays indexed from a lower bound other than zero, so that QiZi[Row][Line]
// reads as written, negative indices included. No allocation; a bad index fails the assert.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

template <int Lo, int Hi, typename T = int32_t>
class Range_Array {
 public:
  static constexpr int low = Lo;
  static constexpr int high = Hi;

  T &operator[](int i) {
    assert(i >= Lo && i <= Hi);
    return cells_[static_cast<std::size_t>(i - Lo)];
  }
  const T &operator[](int i) const {
    assert(i >= Lo && i <= Hi);
    return cells_[static_cast<std::size_t>(i - Lo)];
  }
  void fill(const T &value) { cells_.fill(value); }
  bool operator==(const Range_Array &) const = default;

 private:
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> cells_{};
};

// A square grid [Lo..Hi, Lo..Hi]; the first index is outermost.
template <int Lo, int Hi, typename T = int32_t>
using Grid = Range_Array<Lo, Hi, Range_Array<Lo, Hi, T>>;
