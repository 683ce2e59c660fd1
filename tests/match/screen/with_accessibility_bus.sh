#!/usr/bin/env bash
# Runs a command on a session bus of its own with the accessibility bus a screen reader talks
# to, and with the program's accessibility switched on as a running screen reader switches it.
# Meant to run inside with_xvfb.sh, as Qt speaks to that bus on its X11 platform.
set -euo pipefail
if [ -z "${WEILAN_OWN_BUS:-}" ]; then
  export WEILAN_OWN_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true; wait "$launcher" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
