#!/usr/bin/env bash
# Installs what is missing and builds the given targets in the benchmarks' release build,
# build/bench, which the benchmark scripts share.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEILAN_BENCH=ON -DWEILAN_TESTS=OFF >/dev/null
cmake --build build/bench -j 8 --target "$@"
