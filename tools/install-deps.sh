#!/usr/bin/env bash
# Installs the Debian packages of tools/debian-packages.txt (or of the list given as argument) that
# are not installed yet. When another installation holds the package manager's lock, it waits for
# it (five minutes at most).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
list="${1:-$here/debian-packages.txt}"
# The first word of each line names the package; a mark may follow it.
mapfile -t wanted < <(awk '!/^[[:space:]]*(#|$)/ { print $1 }' "$list")
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
lock_wait=300

# Runs apt-get with its arguments; while the failure is the lock held by another process, waits
# and tries again until lock_wait seconds have passed since the first try.
apt_get() {
  local started=$SECONDS status log
  log="$(mktemp)"
  while true; do
    status=0
    $sudo apt-get -o DPkg::Lock::Timeout=60 "$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
    [ $status -eq 0 ] && { rm -f "$log"; return 0; }
    if ! grep -q -i -E 'could not get lock|unable to lock|lock-frontend' "$log"; then
      rm -f "$log"
      echo "install-deps: 'apt-get $1' failed (exit $status); the messages above say why." >&2
      return $status
    fi
    if [ $((SECONDS - started)) -ge $lock_wait ]; then
      rm -f "$log"
      echo "install-deps: another package installation held the package lock for more than" \
        "$lock_wait seconds; 'apt-get $1' gave up. Run ./test again once it has finished." >&2
      return $status
    fi
    echo "install-deps: the package lock is held by another installation; waiting for it..." >&2
    sleep 5
  done
}

apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
