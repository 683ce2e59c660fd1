#!/usr/bin/env bash
# Installs the build into a temporary prefix and finds every file in its place: the program and
# the brain, the music, the manual pages, a valid menu entry and metainfo, the icons at their sizes.
set -euo pipefail
build="$1"
source="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
find "$prefix" -type f | sed "s|^$prefix/||" | sort

for program in games/weilan games/pbrain-weilan; do
  [ -x "$prefix/$program" ] || fail "$program is not installed"
done
if [ -f "$source/assets/music.mid" ]; then
  cmp "$source/assets/music.mid" "$prefix/share/games/weilan/music.mid" || fail "music.mid"
fi

for document in share/man/man6/weilan.6.gz share/man/man6/pbrain-weilan.6.gz \
  share/doc/weilan/changelog.gz; do
  gzip -t "$prefix/$document" || fail "$document is not installed"
done

entry="$prefix/share/applications/weilan.desktop"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
for line in "Name=苇岚五子" "Name[en]=Weilan Five in a Row" "Categories=Game;BoardGame;" \
  "Exec=$prefix/games/weilan" "Icon=weilan" "Type=Application"; do
  grep -qxF "$line" "$entry" || fail "the menu entry lacks $line"
done
grep -q '^Comment=..' "$entry" || fail "the menu entry has no comment"

metainfo="$prefix/share/metainfo/io.github.weilan.Wuzi.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo is not valid"
grep -qF '<launchable type="desktop-id">weilan.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch the menu entry"

# A PNG file: its signature, then width and height as big-endian words at bytes 16 and 20.
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/weilan.png"
  [ -f "$png" ] || fail "no icon of $size pixels"
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is $width x $height"
done

# The installed brain runs from its place.
printf 'ABOUT\r\n' | "$prefix/games/pbrain-weilan" | grep -q '^name="WeiLan"' ||
  fail "the installed brain does not answer"

# A prefix the menu entry could not name safely is refused.
odd="$prefix/odd \$(prefix)"
if cmake --install "$build" --prefix "$odd" >"$prefix/odd.log" 2>&1; then
  fail "a prefix with a blank and \$ was accepted"
fi
grep -q "The menu entry cannot name a program" "$prefix/odd.log" || fail "no reason for the refusal"
echo "installed and checked"
