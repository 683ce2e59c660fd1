#!/usr/bin/env bash
# A layer's library calls and reads nothing that only a library outside its reach defines: every
# symbol it leaves undefined is defined by itself, by a layer it links, or by no layer at all
# (Qt, the system). Arguments: the library, the layers it links, "--", every other layer.
set -euo pipefail
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
library="$1"
shift
reach=("$library")
while [ "$1" != -- ]; do
  reach+=("$1")
  shift
done
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Strong definitions only: an inline function or a template instance is defined weakly wherever
# it is used.
defined() { nm -g --defined-only "$@" | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u; }

nm -u "$library" | awk 'NF == 2 && $1 == "U" { print $2 }' | sort -u >"$work/undefined"
nm -g --defined-only "${reach[@]}" | awk 'NF == 3 { print $3 }' | sort -u >"$work/within"
comm -23 "$work/undefined" "$work/within" >"$work/outside"
[ -s "$work/outside" ] || fail "nothing of $library is looked up outside its layers; the check reads no symbols"
defined "$@" >"$work/elsewhere"
comm -12 "$work/outside" "$work/elsewhere" >"$work/reached"
if [ -s "$work/reached" ]; then
  c++filt <"$work/reached" >&2
  fail "$library uses the symbols above from a layer it does not link"
fi
