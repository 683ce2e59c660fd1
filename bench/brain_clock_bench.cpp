// The brain under a manager's turn limit: two real pbrain-weilan processes at the strongest
// level play each other with INFO timeout_turn, every answer timed from outside as a manager
// times it; the longest and the median move and the moves over the limit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/brain/brain_process.h"

namespace {

constexpr int MAX_PLIES = 200;

// One game; each move's time in microseconds is appended. Ends at a five, a refused answer
// or the ply cap.
void Play_Game(int lines, int turn_ms, bool timed, std::vector<int64_t> &moves_us) {
  using Clock = std::chrono::steady_clock;
  Brain_Process first, second;
  Brain_Process *brains[2] = {&first, &second};
  for (Brain_Process *brain : brains) {
    brain->Ask("START " + std::to_string(lines));
    if (timed) {
      brain->Send("INFO timeout_turn " + std::to_string(turn_ms));
      brain->Send("INFO timeout_match 0");
    }
    brain->Send("INFO rule 0");
  }
  std::vector<std::vector<int>> cell(lines, std::vector<int>(lines, 0));
  std::string last;
  for (int ply = 0; ply < MAX_PLIES; ++ply) {
    Brain_Process &brain = *brains[ply % 2];
    const auto asked = Clock::now();
    brain.Send(ply == 0 ? "BEGIN" : "TURN " + last);
    const auto answer = brain.Read_Line(10);
    moves_us.push_back(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - asked).count());
    int x = -1, y = -1;
    if (!answer || std::sscanf(answer->c_str(), "%d,%d", &x, &y) != 2 || x < 0 || y < 0 ||
        x >= lines || y >= lines || cell[x][y] != 0) {
      return;
    }
    const int who = ply % 2 + 1;
    cell[x][y] = who;
    last = *answer;
    for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
      int run = 1;
      for (int side : {1, -1}) {
        for (int k = 1; k < 5; ++k) {
          const int cx = x + side * k * dx, cy = y + side * k * dy;
          if (cx < 0 || cy < 0 || cx >= lines || cy >= lines || cell[cx][cy] != who) break;
          ++run;
        }
      }
      if (run >= 5) return;
    }
  }
}

// Arguments: lines, turn limit in ms, games, and 1 when the limit is sent to the brains (0: the
// same games without INFO, the moves over the limit counted all the same).
void Brain_Turn_Limit(benchmark::State &state) {
  const int lines = static_cast<int>(state.range(0));
  const int turn_ms = static_cast<int>(state.range(1));
  const bool timed = state.range(3) != 0;
  std::vector<int64_t> moves_us;
  for (auto _ : state) {
    for (int64_t game = 0; game < state.range(2); ++game) {
      Play_Game(lines, turn_ms, timed, moves_us);
    }
  }
  std::sort(moves_us.begin(), moves_us.end());
  const auto over = std::count_if(moves_us.begin(), moves_us.end(),
                                  [&](int64_t us) { return us > turn_ms * 1000; });
  state.counters["moves"] = static_cast<double>(moves_us.size());
  state.counters["longest_ms"] = moves_us.empty() ? 0 : moves_us.back() / 1000.0;
  state.counters["median_ms"] = moves_us.empty() ? 0 : moves_us[moves_us.size() / 2] / 1000.0;
  state.counters["over_limit"] = static_cast<double>(over);
}

BENCHMARK(Brain_Turn_Limit)
    ->Args({15, 20, 4, 1})
    ->Args({20, 20, 4, 1})
    ->Args({21, 20, 4, 1})
    ->Args({15, 20, 4, 0})
    ->Args({20, 20, 4, 0})
    ->Args({21, 20, 4, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
