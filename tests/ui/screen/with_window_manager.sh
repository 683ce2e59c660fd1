#!/usr/bin/env bash
# Runs a command under a real floating window manager (openbox) on the X display of DISPLAY;
# meant to run inside with_xvfb.sh. The manager ends with the command.
set -euo pipefail
ready="$(mktemp -u)"
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 100); do
  [ -e "$ready" ] && break
  kill -0 "$manager" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
  sleep 0.1
done
[ -e "$ready" ] || { echo "openbox never got ready" >&2; exit 1; }
"$@"
