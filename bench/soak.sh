#!/usr/bin/env bash
# Builds the long-run program in release mode and runs it: "games N" or "session MINUTES" (see
# bench/memory_soak.cpp), in a folder of its own with the game's music, so that the music plays
# and loops as it does for a player. Prints the heap in use as it goes.
set -euo pipefail
cd "$(dirname "$0")/.."
bench/build.sh weilan_soak
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp assets/music.mid "$folder/"
program="$PWD/build/bench/bench/weilan_soak"
cd "$folder"
XDG_RUNTIME_DIR="$folder" "$program" "$@"
