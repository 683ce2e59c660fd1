#!/usr/bin/env bash
# Builds the release program and click_to_stone, and times from a real click to each stone on a
# virtual X display of its own; an argument gives the number of clicks (12 unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
bench/build.sh click_to_stone weilan
build=build/bench
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
tests/ui/screen/with_xvfb.sh "$build/bench/click_to_stone" "$build/staged/games/weilan" "${1:-12}"
