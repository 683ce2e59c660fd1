#!/usr/bin/env bash
# Builds the release program and click_to_stone, and times from a real click to each stone on a
# virtual X display of its own.
# Usage: bench/click_to_stone.sh [clicks] [start|strongest|both] [lines]
#   clicks: the person's clicks of each run (12 unless given);
#   start: the program's start settings (level 60, 60 points, 15 lines);
#   strongest: level 100, 135 points, no competition rules, loaded from a saved game, on
#     `lines` lines (15 or 21, 15 unless given);
#   both (unless given): the start settings, then the strongest, each in a fresh program.
set -euo pipefail
cd "$(dirname "$0")/.."
clicks="${1:-12}"
settings="${2:-both}"
lines="${3:-15}"
case "$settings" in
  start | strongest) runs=("$settings") ;;
  both) runs=(start strongest) ;;
  *) echo "usage: $0 [clicks] [start|strongest|both] [lines]" >&2; exit 2 ;;
esac
bench/build.sh click_to_stone weilan
build=build/bench
for run in "${runs[@]}"; do
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  tests/ui/screen/with_xvfb.sh "$build/bench/click_to_stone" "$build/staged/games/weilan" \
    "$clicks" "$run" "$lines"
done
