#!/usr/bin/env bash
# Builds the saved-game loader's fuzz target with clang 16, libFuzzer and both sanitizers, and
# runs it for the given number of seconds: fuzz/run.sh [seconds] [libFuzzer flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
tools/install-deps.sh
tools/install-deps.sh fuzz/debian-packages.txt
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-16 \
  -DCMAKE_CXX_COMPILER=clang++-16 -DWEILAN_SANITIZE=ON -DWEILAN_TESTS=OFF -DWEILAN_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j 8 --target load_game_fuzz
corpus="$build/corpus"
mkdir -p "$corpus"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Findings go to the fuzz build folder; the corpus grows there from run to run, starting from the
# inputs kept in fuzz/corpus (merge new ones in with -merge=1 fuzz/corpus build/fuzz/corpus).
"$build/fuzz/load_game_fuzz" -max_total_time="$seconds" -max_len=1100 -print_final_stats=1 \
  -artifact_prefix="$build/" "$@" "$corpus" fuzz/corpus
