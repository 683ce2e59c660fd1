#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: Xvfb picks a free display number, the
# command gets it as DISPLAY on Qt's X11 platform, and the server ends with the command.
# WEILAN_SCREEN sets the screen (1280x1024x24 unless given); WEILAN_WINDOW_MANAGER=openbox puts a
# real window manager on the display first, as on a desktop.
set -euo pipefail
numbers="$(mktemp)"
trap 'rm -f "$numbers"' EXIT
Xvfb -displayfd 3 -screen 0 "${WEILAN_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$numbers" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$numbers"' EXIT
for _ in $(seq 100); do
  [ -s "$numbers" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$numbers" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$numbers" | tr -d '[:space:]')"
if [ "${WEILAN_WINDOW_MANAGER:-}" = openbox ]; then
  # Its settings and log in a folder of the run's own.
  wm_home="$(mktemp -d)"
  XDG_CONFIG_HOME="$wm_home" XDG_CACHE_HOME="$wm_home" openbox --sm-disable 2>/dev/null &
  manager=$!
  trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null; kill "$server" 2>/dev/null;
    wait "$server" 2>/dev/null; rm -rf "$numbers" "$wm_home"' EXIT
  # The manager is ready once it names itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$manager" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox gave no sign" >&2; exit 1; }
fi
export QT_QPA_PLATFORM=xcb
# The X keyboard library hands strndup a buffer without a final zero, which is legal but
# trips the sanitizer's strict string checks; everything else stays checked.
# The X libraries keep allocations for the life of the process, as the repository's list says.
here="$(cd "$(dirname "$0")" && pwd)"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../../../tools/lsan.supp:print_suppressions=0}"
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
fi
"$@"
