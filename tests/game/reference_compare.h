// The fast engine against the reference evaluation on random positions, pass by pass: each
// pass runs on the same board and tables in both, and every table and result must agree.
#pragma once

#include <cstdint>
#include <string>

namespace reference {

struct Compare_Result {
  int64_t positions = 0;
  int64_t passes = 0;            // pass runs compared
  std::string first_difference;  // empty when everything agreed
};

// Random positions of every size and rule (game-like and dense boards, with dead points and
// warning markers), each with random turn globals; stops at the first difference. Leaves
// the board and the tables of the last position behind.
Compare_Result Compare_With_Engine(int64_t count, uint32_t seed);

}  // namespace reference
