// Time of one computer move (the choice without the drawing) on fixed middle-game positions,
// and of every move of whole games of the computer against itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/computer_turn.h"
#include "game/globals.h"
#include "game/move_choice.h"
#include "game/new_board.h"
#include "game/random.h"
#include "game/self_play.h"
#include "game/static_scores.h"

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

// A middle game: the computer against itself at level 60 with 60 points, from the given move
// on stopped at the first position where the strongest settings run every lookahead stage.
struct Position {
  Board_Grid board;
  int32_t moves, first, mouse_row, mouse_line;
  Random_Generator random;

  static Position Take() { return {QiZi, step, isfirst, Mouse_X, Mouse_Y, Program_Random}; }
  void Restore() const {
    QiZi = board;
    step = moves;
    isfirst = first;
    Mouse_X = mouse_row;
    Mouse_Y = mouse_line;
    ShiTong_Row = ShiTong_Line = 0;
    Program_Random = random;
  }
};

bool Runs_Every_Stage(const Position &p) {
  const int32_t level = Set_JiBie, points = tot;
  Set_JiBie = 100;
  tot = 135;
  Choose_Computer_Move();
  const bool every = Active_Deeps == 5;
  Set_JiBie = level;
  tot = points;
  p.Restore();
  return every;
}

Position Middle_Game(int32_t lines, int32_t from_move) {
  for (int32_t clock = 188;; ++clock) {
    Fresh_Start({lines, 60, 60, 0});
    ZG_Rdm = clock;
    End_Kind end;
    Self_Play_State state = Self_Play_State::Going_On;
    while (step < from_move && state == Self_Play_State::Going_On) state = Self_Play_Move(end);
    while (state == Self_Play_State::Going_On) {
      const Position p = Position::Take();
      if (Runs_Every_Stage(p)) return p;
      state = Self_Play_Move(end);
    }
  }
}

void Computer_Move(benchmark::State &state) {
  const Settings s{static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
                   static_cast<int32_t>(state.range(2)), static_cast<int32_t>(state.range(3))};
  const Position p = Middle_Game(s.lines, 20);
  int32_t depth = 0;
  for (auto _ : state) {
    Set_JiBie = s.level;
    tot = s.points;
    Set_36 = s.rules;
    p.Restore();
    benchmark::DoNotOptimize(Choose_Computer_Move());
    depth = Active_Deeps;
  }
  state.counters["move"] = p.moves + 1;
  state.counters["Active_Deeps"] = depth;
}

// One full evaluation as the lookahead makes it after each simulated move: the middle-game
// position with one more stone on the next of its empty crossings near the stones, in turn,
// scored from scratch for both sides, and the stone taken off again.
void One_Evaluation(benchmark::State &state) {
  const int32_t lines = static_cast<int32_t>(state.range(0));
  const Position p = Middle_Game(lines, 20);
  Set_JiBie = 100;
  tot = 135;
  Set_36 = 11;
  p.Restore();
  Deeps = 100;
  std::vector<std::pair<int32_t, int32_t>> near;
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      bool beside = false;
      for (int32_t dr = -1; dr <= 1; ++dr)
        for (int32_t dl = -1; dl <= 1; ++dl) beside = beside || QiZi[Row + dr][Line + dl] < 2;
      if (QiZi[Row][Line] == EMPTY && beside) near.emplace_back(Row, Line);
    }
  std::size_t next = 0;
  for (auto _ : state) {
    const auto [Row, Line] = near[next];
    next = (next + 1) % near.size();
    QiZi[Row][Line] = 1 - isfirst;
    c_initFen_AND_CerterFen();
    c_LaJiFen();
    c_ZhiMing_Fen(1 - isfirst);
    c_ZhiMing_Fen(isfirst);
    c_ZongFen_And_FindTheBiggest();
    c_Pre_One_Fen(1 - isfirst);
    c_Pre_One_Fen(isfirst);
    c_ZongFen_And_FindTheBiggest();
    benchmark::DoNotOptimize(BigP1_Row);
    QiZi[Row][Line] = EMPTY;
  }
  state.counters["crossings"] = static_cast<double>(near.size());
}

// Whole games from the empty board, a few starts apart by the clock counter; the figures are
// the median and the worst time of one move over all of them.
void Self_Play_Games(benchmark::State &state) {
  const Settings s{static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
                   static_cast<int32_t>(state.range(2)), static_cast<int32_t>(state.range(3))};
  std::vector<double> times;
  constexpr int32_t games = 2;
  for (auto _ : state) {
    times.clear();
    for (int32_t start = 0; start < games; ++start) {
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
  state.counters["games"] = games;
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

BENCHMARK(One_Evaluation)->ArgName("lines")->Arg(15)->Arg(21)->Unit(benchmark::kMicrosecond);

BENCHMARK(Self_Play_Games)
    ->ArgNames({"lines", "level", "points", "rules"})
    ->Args({15, 100, 135, 11})
    ->Args({15, 60, 60, 11})
    ->Args({21, 100, 135, 11})
    ->Args({21, 60, 60, 11})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
