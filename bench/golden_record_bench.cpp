// The signature of the engine's whole golden record, printed with the time it took; a speed
// change that changes any result shows as another signature.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "game/golden_record.h"

namespace {

// The signature the engine gives today; a run that prints another one changed a result.
constexpr uint64_t Recorded_Signature = 0x1d1246626f566f55ull;

void Golden_Record(benchmark::State &state) {
  uint64_t signature = 0;
  for (auto _ : state) signature = Golden_Signature(Golden_Games(), Golden_Positions());
  char text[64];
  std::snprintf(text, sizeof text, "signature %016llx %s",
                static_cast<unsigned long long>(signature),
                signature == Recorded_Signature ? "as recorded" : "CHANGED");
  state.SetLabel(text);
  state.counters["games"] = static_cast<double>(Golden_Games().size());
  state.counters["positions"] = static_cast<double>(Golden_Positions().size());
}

BENCHMARK(Golden_Record)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
