#!/usr/bin/env bash
# Builds the Debian package from the install rules, lists its contents and checks its files,
# its dependencies and that the package manager could install it here.
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/weilan_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || fail "no package was built"
echo "$(basename "$deb"):"
dpkg-deb -I "$deb"
listing="$(dpkg-deb -c "$deb" | awk '{ print $6 }')"
echo "$listing"

for file in ./usr/games/weilan ./usr/games/pbrain-weilan ./usr/share/applications/weilan.desktop \
  ./usr/share/metainfo/io.github.weilan.Wuzi.metainfo.xml ./usr/share/man/man6/weilan.6.gz \
  ./usr/share/man/man6/pbrain-weilan.6.gz ./usr/share/doc/weilan/changelog.gz \
  ./usr/share/doc/weilan/copyright; do
  grep -qxF "$file" <<<"$listing" || fail "the package lacks $file"
done
for size in 16 22 24 32 48 64 128 256; do
  grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/weilan.png" <<<"$listing" ||
    fail "the package lacks the icon of $size pixels"
done

[ "$(dpkg-deb -f "$deb" Package)" = weilan ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6widgets6 libqt6multimedia6 libfluidsynth3 \
  fonts-arphic-ukai fonts-wqy-microhei timgm6mb-soundfont; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package"
done

# The menu entry names the program where the package puts it.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/weilan.desktop |
  grep -qxF "Exec=/usr/games/weilan" || fail "the packaged menu entry names another program"

# Every dependency can be met on this system.
apt-get install --simulate --no-install-recommends "$deb" >"$out/apt.log" 2>&1 ||
  { cat "$out/apt.log"; fail "apt cannot install the package"; }
grep -q "^Inst weilan " "$out/apt.log" ||
  { cat "$out/apt.log"; fail "apt would not install weilan"; }
echo "package built and checked"
