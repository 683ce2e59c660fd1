// The time of every move of whole games at the strongest settings (level 100, 135 points) on
// every board size, and of the 21-line game from generator state 0 along the line of play its
// rules choose: the worst and the median move a player waits for.
//
// Each game is played `rounds` times (WEILAN_ROUNDS, 3 unless given) and each move keeps the
// fastest of its rounds, so that other work on the machine weighs as little as it can.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/computer_turn.h"
#include "game/engine_state.h"
#include "game/globals.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "game/place_stone.h"
#include "game/random.h"
#include "game/self_play.h"
#include "game/static_scores.h"
#include "tests/game/reference_turn.h"

namespace {

int32_t Rounds() {
  const char *text = std::getenv("WEILAN_ROUNDS");
  const int32_t rounds = text == nullptr ? 3 : std::atoi(text);
  return rounds < 1 ? 1 : rounds;
}

// A fresh program state at the strongest settings, the generator in the given state, black to
// move on the empty board; the clock counter as the strongest games of the golden record have it.
void Strongest_Start(int32_t lines, int32_t rules, uint32_t generator) {
  Set_Start_Values();
  MAX = lines;
  Build_Centre_Scores(true);
  Set_JiBie = 100;
  tot = 135;
  Set_36 = rules;
  Start_Self_Play();
  ZG_Rdm = 188;
  Program_Random = Random_Generator{generator};
}

double Milliseconds_Since(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
      .count();
}

// One whole self-play game, each move's time in `times` (kept at the fastest of the calls),
// the moves in `line`.
void Play_Timed(int32_t lines, int32_t rules, uint32_t generator, std::vector<double> &times,
                std::vector<int32_t> &line) {
  Strongest_Start(lines, rules, generator);
  line.clear();
  End_Kind end;
  Self_Play_State result;
  std::size_t move = 0;
  do {
    const int32_t before = step;
    const auto begin = std::chrono::steady_clock::now();
    result = Self_Play_Move(end);
    const double ms = Milliseconds_Since(begin);
    if (move == times.size())
      times.push_back(ms);
    else
      times[move] = std::min(times[move], ms);
    ++move;
    line.push_back(step > before ? QiZi_Step[step] : 0);
  } while (result == Self_Play_State::Going_On);
  times.resize(move);
}

struct Summary {
  double median = 0, worst = 0;
  std::size_t worst_move = 0;
};

Summary Summarise(const std::vector<double> &times) {
  Summary s;
  if (times.empty()) return s;
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  s.median = sorted[sorted.size() / 2];
  const auto worst = std::max_element(times.begin(), times.end());
  s.worst = *worst;
  s.worst_move = static_cast<std::size_t>(worst - times.begin()) + 1;
  return s;
}

// The eight games from generator states 0 to 7 of one board size and rule setting: the median
// and the worst move over all of them, and each game's worst.
void Strongest_Games(benchmark::State &state) {
  const auto lines = static_cast<int32_t>(state.range(0));
  const auto rules = static_cast<int32_t>(state.range(1));
  constexpr uint32_t games = 8;
  std::vector<std::vector<double>> times(games);
  std::vector<int32_t> line;
  const int32_t rounds = Rounds();
  for (auto _ : state)
    for (int32_t round = 0; round < rounds; ++round)
      for (uint32_t g = 0; g < games; ++g) Play_Timed(lines, rules, g, times[g], line);
  std::vector<double> all;
  std::string label = "worst by game:";
  uint32_t worst_game = 0;
  Summary worst_summary;
  for (uint32_t g = 0; g < games; ++g) {
    all.insert(all.end(), times[g].begin(), times[g].end());
    const Summary s = Summarise(times[g]);
    char text[48];
    std::snprintf(text, sizeof text, " %u:%.1f@%zu", g, s.worst, s.worst_move);
    label += text;
    if (s.worst > worst_summary.worst) {
      worst_summary = s;
      worst_game = g;
    }
  }
  const Summary s = Summarise(all);
  state.SetLabel(label);
  state.counters["moves"] = static_cast<double>(all.size());
  state.counters["median_ms"] = s.median;
  state.counters["worst_ms"] = s.worst;
  state.counters["worst_game"] = worst_game;
  state.counters["worst_move"] = static_cast<double>(worst_summary.worst_move);
}

// The 21-line game from generator state 0 with the rules off as the straightforward
// evaluation of the test tree plays it: each move's code and the generator's state after that
// turn. Played once per process, before any timing.
struct Line_Move {
  int32_t code;
  uint32_t generator;
};

const std::vector<Line_Move> &Parts_Line_Moves() {
  static const std::vector<Line_Move> line = [] {
    std::vector<Line_Move> moves;
    Strongest_Start(21, 0, 0);
    Replaced_Passes = &reference::Straightforward_Passes();
    End_Kind end;
    Self_Play_State result;
    do {
      const int32_t before = step;
      result = Self_Play_Move(end);
      moves.push_back({step > before ? QiZi_Step[step] : 0, Program_Random.State()});
    } while (result == Self_Play_State::Going_On);
    Replaced_Passes = nullptr;
    return moves;
  }();
  return line;
}

// Times every choice along the line above and then plays the line's move with the line's
// generator state, so that an engine that would leave the line is still timed on the line's
// positions. `left_at` is the first move where the engine's own choice differs (0: none).
void Parts_Line(benchmark::State &state) {
  const std::vector<Line_Move> &line = Parts_Line_Moves();
  std::vector<double> times(line.size(), 1e300);
  int32_t left_at = 0;
  const int32_t rounds = Rounds();
  for (auto _ : state)
    for (int32_t round = 0; round < rounds; ++round) {
      Strongest_Start(21, 0, 0);
      for (std::size_t k = 0; k < line.size(); ++k) {
        const auto begin = std::chrono::steady_clock::now();
        const int32_t code = Choose_Computer_Move();
        times[k] = std::min(times[k], Milliseconds_Since(begin));
        const Line_Move &m = line[k];
        if (code != m.code && left_at == 0) left_at = static_cast<int32_t>(k) + 1;
        if (m.code == 0) break;
        const int32_t mover = 1 - isfirst;
        Place_Stone(m.code, mover);
        isfirst = mover;
        Mouse_X = Code_Row(m.code);
        Mouse_Y = Code_Line(m.code);
        Program_Random = Random_Generator{m.generator};
      }
    }
  const Summary s = Summarise(times);
  char text[64];
  std::snprintf(text, sizeof text, "worst at move %zu; %s", s.worst_move,
                left_at == 0 ? "the engine keeps the line" : "the engine leaves the line");
  state.SetLabel(text);
  state.counters["moves"] = static_cast<double>(times.size());
  state.counters["median_ms"] = s.median;
  state.counters["worst_ms"] = s.worst;
  state.counters["left_at"] = left_at;
}

// One move of a strongest game alone, the whole program state and the engine's kept tables
// restored before each call: {lines, rules, generator, move} as the label of Strongest_Games
// names the worst moves. The label tells whether every call chose the same crossing.
void Strongest_Move(benchmark::State &state) {
  const auto lines = static_cast<int32_t>(state.range(0));
  const auto rules = static_cast<int32_t>(state.range(1));
  const auto generator = static_cast<uint32_t>(state.range(2));
  const auto move = static_cast<int32_t>(state.range(3));
  Strongest_Start(lines, rules, generator);
  End_Kind end;
  for (int32_t k = 1; k < move; ++k)
    if (Self_Play_Move(end) != Self_Play_State::Going_On) {
      state.SkipWithError("the game ends before that move");
      return;
    }
  const Game_State program = Program_State;
  const Engine_State kept = Kept_State;
  const Random_Generator random = Program_Random;
  int32_t first = -1;
  bool same = true;
  for (auto _ : state) {
    Program_State = program;
    Kept_State = kept;
    Program_Random = random;
    const int32_t code = Choose_Computer_Move();
    if (first < 0) first = code;
    same = same && code == first;
  }
  char text[64];
  std::snprintf(text, sizeof text, "chooses %d%s", first, same ? "" : ", NOT ALWAYS");
  state.SetLabel(text);
}

// Every board size, each with the rules off and both on.
void Every_Board_Size(benchmark::internal::Benchmark *benchmark) {
  for (int64_t lines = 7; lines <= 21; lines += 2) {
    benchmark->Args({lines, 0});
    benchmark->Args({lines, 11});
  }
}

BENCHMARK(Strongest_Games)
    ->ArgNames({"lines", "rules"})
    ->Apply(Every_Board_Size)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(Parts_Line)->Iterations(1)->Unit(benchmark::kMillisecond);

// The worst moves of the strongest games as measured here.
BENCHMARK(Strongest_Move)
    ->ArgNames({"lines", "rules", "generator", "move"})
    ->Args({15, 0, 4, 70})
    ->Args({15, 11, 5, 57})
    ->Args({21, 0, 0, 64})
    ->Args({21, 11, 2, 49})
    ->Unit(benchmark::kMillisecond);

}  // namespace
