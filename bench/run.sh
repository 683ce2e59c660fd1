#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them; extra arguments go to the benchmark
# program (for instance --benchmark_filter=Computer_Move).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEILAN_BENCH=ON -DWEILAN_TESTS=OFF >/dev/null
cmake --build "$build" -j 8 --target weilan_bench
"$build/bench/weilan_bench" "$@"
