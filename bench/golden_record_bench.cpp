// The signature of the whole golden record and of its short subset, played by the engine and
// by the straightforward evaluation of the test tree; both must give the recorded signature.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "game/golden_record.h"
#include "game/static_scores.h"
#include "tests/game/reference_turn.h"

namespace {

// The signatures the straightforward evaluation gives; a run that prints another one changed
// a result. The tests check the short subset's under the sanitizers.
constexpr uint64_t Recorded_Signature = 0xf84dd108bf710952ull;
constexpr uint64_t Recorded_Short_Signature = 0x63a0b03997c28127ull;

void Golden_Record(benchmark::State &state) {
  const bool full = state.range(0) == 1;
  const bool straightforward = state.range(1) == 1;
  uint64_t signature = 0;
  for (auto _ : state) {
    if (straightforward) Replaced_Passes = &reference::Straightforward_Passes();
    signature = full ? Golden_Signature(Golden_Games(), Golden_Positions())
                     : Golden_Signature(Golden_Short_Games(), Golden_Short_Positions());
    Replaced_Passes = nullptr;
  }
  const uint64_t recorded = full ? Recorded_Signature : Recorded_Short_Signature;
  char text[96];
  std::snprintf(text, sizeof text, "%s %s signature %016llx %s", full ? "whole" : "short",
                straightforward ? "straightforward" : "engine",
                static_cast<unsigned long long>(signature),
                signature == recorded ? "as recorded" : "CHANGED");
  state.SetLabel(text);
  state.counters["games"] =
      static_cast<double>(full ? Golden_Games().size() : Golden_Short_Games().size());
  state.counters["positions"] =
      static_cast<double>(full ? Golden_Positions().size() : Golden_Short_Positions().size());
}

// Arguments: the whole record (1) or the short subset (0); the engine (0) or the
// straightforward evaluation (1).
BENCHMARK(Golden_Record)
    ->ArgNames({"whole", "straightforward"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
