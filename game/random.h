// The program's one random generator: a 32-bit linear congruential recurrence that starts
// from state 0 and is never reseeded, so every run sees the same sequence of draws.
#pragma once

#include <cstdint>

class Random_Generator {
 public:
  constexpr Random_Generator() = default;
  constexpr explicit Random_Generator(uint32_t state) : state_(state) {}

  // A draw below n (n >= 1): the upper half of the 64-bit product of the next state and n.
  int32_t Below(int32_t n) {
    state_ = state_ * 134775813u + 1u;
    return static_cast<int32_t>((static_cast<uint64_t>(state_) * static_cast<uint32_t>(n)) >> 32);
  }
  uint32_t State() const { return state_; }

 private:
  uint32_t state_ = 0;
};

// The generator every draw of the computer player comes from (the depth draw of a turn and
// the pick among the best crossings). Copying it saves and restores the sequence.
extern Random_Generator Program_Random;
