#!/usr/bin/env bash
# A layer's include folders, as the build gives them to its library: a lower layer's header is
# found, a higher layer's header is not, so the library cannot include it.
# Arguments: the compiler, a lower header that needs nothing outside the tree (or - for a layer
# on Qt alone), the higher layer's header, then the layer's -I flags.
set -euo pipefail
compiler="$1"
seen="$2"
header="$3"
shift 3
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT

if [ "$seen" != - ]; then
  printf '#include "%s"\n' "$seen" | "$compiler" -std=c++20 -fsyntax-only -x c++ - "$@" ||
    fail "$seen is not found with $*"
fi
if printf '#include "%s"\n' "$header" |
  "$compiler" -std=c++20 -fsyntax-only -x c++ - "$@" 2>"$errors"; then
  fail "$header is found with $*"
fi
grep -q "$header: No such file" "$errors" || fail "$(cat "$errors")"
