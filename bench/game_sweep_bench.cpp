// The game-like sweep at full length: one process, at least twenty thousand computer turns
// over every board size, rule and level with undos, new games, size changes, laid-in
// positions, rule switches and dead or marked cells, each turn against the straightforward one.
#include <benchmark/benchmark.h>

#include "game/globals.h"
#include "tests/game/game_sweep.h"

namespace {

void Game_Sweep(benchmark::State &state) {
  reference::Sweep_Result result;
  for (auto _ : state) {
    Set_Start_Values();
    result = reference::Game_Like_Sweep(state.range(0), static_cast<uint32_t>(state.range(1)));
  }
  state.SetLabel(result.first_difference.empty() ? "every turn equal"
                                                 : "DIFFERENT: " + result.first_difference);
  state.counters["turns"] = static_cast<double>(result.turns);
  state.counters["games"] = static_cast<double>(result.games);
}

BENCHMARK(Game_Sweep)->Args({20000, 20261219})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
