#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them; extra arguments go to the benchmark
# program (for instance --benchmark_filter=Computer_Move).
set -euo pipefail
cd "$(dirname "$0")/.."
bench/build.sh weilan_bench
build/bench/bench/weilan_bench "$@"
