// Time of one computer move (the choice without the drawing) on fixed middle-game positions,
// and of every move of whole games of the computer against itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/computer_turn.h"
#include "game/globals.h"
#include "game/new_board.h"
#include "game/random.h"
#include "game/self_play.h"

namespace {

struct Settings {
  int32_t lines, level, points, rules;
};

void Fresh_Start(const Settings &s) {
  Set_Start_Values();
  MAX = s.lines;
  Build_Centre_Scores(true);
  Set_JiBie = s.level;
  tot = s.points;
  Set_36 = s.rules;
  Program_Random = Random_Generator{};
  Start_Self_Play();
}

// A middle game: the computer against itself at level 60 with 60 points, stopped before the
// given move.
struct Position {
  Board_Grid board;
  int32_t moves, first, mouse_row, mouse_line;
  Random_Generator random;
};

Position Middle_Game(int32_t lines, int32_t moves) {
  Fresh_Start({lines, 60, 60, 0});
  End_Kind end;
  while (step < moves && Self_Play_Move(end) == Self_Play_State::Going_On) {
  }
  return {QiZi, step, isfirst, Mouse_X, Mouse_Y, Program_Random};
}

void Computer_Move(benchmark::State &state) {
  const Settings s{static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
                   static_cast<int32_t>(state.range(2)), static_cast<int32_t>(state.range(3))};
  const Position p = Middle_Game(s.lines, s.lines == 15 ? 24 : 40);
  int32_t depth = 0;
  for (auto _ : state) {
    Set_JiBie = s.level;
    tot = s.points;
    Set_36 = s.rules;
    QiZi = p.board;
    step = p.moves;
    isfirst = p.first;
    Mouse_X = p.mouse_row;
    Mouse_Y = p.mouse_line;
    ShiTong_Row = ShiTong_Line = 0;
    Program_Random = p.random;
    benchmark::DoNotOptimize(Choose_Computer_Move());
    depth = Active_Deeps;
  }
  state.counters["Active_Deeps"] = depth;
  state.counters["Deeps"] = Deeps;
}

// Whole games from the empty board, a few starts apart by the clock counter; the figures are
// the median and the worst time of one move over all of them.
void Self_Play_Games(benchmark::State &state) {
  const Settings s{static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
                   static_cast<int32_t>(state.range(2)), static_cast<int32_t>(state.range(3))};
  std::vector<double> times;
  int32_t games = 0;
  for (auto _ : state) {
    times.clear();
    for (int32_t start = 0; start < 4; ++start, ++games) {
      Fresh_Start(s);
      ZG_Rdm = 188 + start;
      End_Kind end;
      Self_Play_State result;
      do {
        const auto begin = std::chrono::steady_clock::now();
        result = Self_Play_Move(end);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
      } while (result == Self_Play_State::Going_On);
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["moves"] = static_cast<double>(times.size());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
}

// {lines, level, points, rules}: the strongest settings run every lookahead stage and the
// forcing stage; level 60 with 60 points runs the forcing stage only.
BENCHMARK(Computer_Move)
    ->ArgNames({"lines", "level", "points", "rules"})
    ->Args({15, 100, 135, 0})
    ->Args({15, 100, 135, 11})
    ->Args({15, 60, 60, 0})
    ->Args({15, 60, 60, 11})
    ->Args({21, 100, 135, 0})
    ->Args({21, 100, 135, 11})
    ->Args({21, 60, 60, 0})
    ->Args({21, 60, 60, 11})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(Self_Play_Games)
    ->ArgNames({"lines", "level", "points", "rules"})
    ->Args({15, 100, 135, 11})
    ->Args({15, 60, 60, 11})
    ->Args({21, 100, 135, 11})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
