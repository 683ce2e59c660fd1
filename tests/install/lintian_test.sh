#!/usr/bin/env bash
# Builds the Debian package from the install rules and has lintian check it as a distribution
# would: no error and no warning. Its notes are shown; the hardening notes belong to this
# sanitizer build, which ./package replaces with the distribution's hardening flags.
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/weilan_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no package was built" >&2; exit 1; }
status=0
lintian --display-info --pedantic --fail-on error,warning "${debs[0]}" || status=$?
[ $status -eq 0 ] || { echo "FAIL: lintian found errors or warnings in the package" >&2; exit 1; }
echo "lintian: no error and no warning"
