#!/usr/bin/env bash
# Runs a command in a network of its own with only a loopback interface, so that the real port
# 1025 is free whatever else runs on this machine. Where no such network can be made the command
# runs on the machine's own, and the test skips when the port is taken there.
set -euo pipefail
if unshare -rn true 2>/dev/null; then
  exec unshare -rn sh -c 'ip link set lo up && exec "$@"' own-network "$@"
fi
echo "no network namespace here: running on the machine's network" >&2
exec "$@"
