// The fast engine against the reference evaluation of the test tree on a hundred thousand
// random positions, pass by pass; the label says whether every table agreed.
#include <benchmark/benchmark.h>

#include "tests/game/reference_compare.h"

namespace {

void Reference_Compare(benchmark::State &state) {
  reference::Compare_Result result;
  for (auto _ : state) result = reference::Compare_With_Engine(state.range(0), 20261218u);
  state.SetLabel(result.first_difference.empty() ? "every pass equal"
                                                 : "DIFFERENT: " + result.first_difference);
  state.counters["positions"] = static_cast<double>(result.positions);
  state.counters["passes"] = static_cast<double>(result.passes);
}

BENCHMARK(Reference_Compare)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
