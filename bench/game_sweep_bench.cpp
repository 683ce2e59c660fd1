// The game-like sweep at full length: one process, at least twenty thousand computer turns
// over every board size, rule and level with undos, new games, size changes, laid-in
// positions, rule switches and dead or marked cells, each turn against the straightforward one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "game/globals.h"
#include "tests/game/game_sweep.h"

namespace {

// WEILAN_SWEEP_TURNS and WEILAN_SWEEP_SEED replace the registered turns and seed, so that
// several processes can share a long sweep between them.
int64_t From_Environment(const char *name, int64_t otherwise) {
  const char *text = std::getenv(name);
  if (text == nullptr || *text == '\0') return otherwise;
  char *end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  return *end == '\0' && value > 0 ? value : otherwise;
}

void Game_Sweep(benchmark::State &state) {
  reference::Sweep_Result result;
  const int64_t turns = From_Environment("WEILAN_SWEEP_TURNS", state.range(0));
  const auto seed = static_cast<uint32_t>(From_Environment("WEILAN_SWEEP_SEED", state.range(1)));
  for (auto _ : state) {
    Set_Start_Values();
    result = reference::Game_Like_Sweep(turns, seed);
  }
  state.SetLabel(result.first_difference.empty() ? "every turn equal"
                                                 : "DIFFERENT: " + result.first_difference);
  state.counters["turns"] = static_cast<double>(result.turns);
  state.counters["games"] = static_cast<double>(result.games);
}

BENCHMARK(Game_Sweep)->Args({20000, 20261219})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
