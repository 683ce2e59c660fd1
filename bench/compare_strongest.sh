#!/usr/bin/env bash
# The strongest-settings moves of two engines back to back in one run: each revision's tree is
# exported into build/compare/<revision>, given this tree's benchmark sources, built in release
# mode, and the two benchmark programs run in turn, `passes` times each (2 unless given), the
# load average noted before each run. Usage: bench/compare_strongest.sh BEFORE AFTER [passes]
# A revision may be WORKTREE for the working tree as it stands.
set -euo pipefail
cd "$(dirname "$0")/.."
before="$1" after="$2" passes="${3:-2}"
here="$(pwd)"
build_one() {
  local revision="$1" dir
  if [ "$revision" = WORKTREE ]; then
    dir="$here"
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEILAN_BENCH=ON \
      -DWEILAN_TESTS=OFF >/dev/null
    cmake --build build/bench -j 6 --target weilan_bench >/dev/null
    echo "$here/build/bench/bench/weilan_bench"
    return
  fi
  dir="build/compare/$(git rev-parse --short "$revision")"
  if [ ! -d "$dir/src" ]; then
    mkdir -p "$dir/src"
    git archive "$revision" | tar -x -C "$dir/src"
  fi
  cp bench/CMakeLists.txt bench/strongest_moves_bench.cpp bench/click_to_stone.cpp bench/x_server.h \
    bench/x_server.cpp "$dir/src/bench/"
  cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEILAN_BENCH=ON \
    -DWEILAN_TESTS=OFF >/dev/null
  cmake --build "$dir/build" -j 6 --target weilan_bench >/dev/null
  echo "$here/$dir/build/bench/weilan_bench"
}
before_program="$(build_one "$before")"
after_program="$(build_one "$after")"
out="build/compare/results"
mkdir -p "$out"
for pass in $(seq "$passes"); do
  for side in before after; do
    program="${side}_program"
    echo "pass $pass $side ($(cut -d' ' -f1-3 /proc/loadavg) load)"
    "${!program}" --benchmark_filter='Strongest_Games|Parts_Line' --benchmark_format=json \
      >"$out/$side-$pass.json"
    python3 - "$out/$side-$pass.json" <<'EOF'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    print(f'  {b["name"].split("/iterations")[0]:34} median {b["median_ms"]:6.2f} ms  '
          f'worst {b["worst_ms"]:6.2f} ms  {b.get("label", "")}')
EOF
  done
done
