#!/usr/bin/env bash
# Installs the game's .deb into a throwaway Debian 12 root and starts it there, as a clean machine
# would: apt resolves the package's dependencies from the Debian mirror, then the game (from /, with
# no TIDY_ASSETS) must print its version and reach Home headless, and a screenshot of it is kept.
# Usage (as root, with the Debian mirror reachable): scripts/try_deb.sh [PACKAGE.deb]
# Without a package, build/default's is made with cpack. The bare root (debootstrap --variant=minbase)
# is kept in $TIDY_DEB12_ROOT (default /var/tmp/tidyup-deb12-base) for the next run; each try uses a copy.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "try_deb: run as root (debootstrap and chroot need it)" >&2; exit 1; }
deb="${1:-}"
if [ -z "$deb" ]; then
  "$root/scripts/build.sh" default
  (cd "$root/build/default" && cpack -G DEB > /dev/null)
  deb="$(ls -t "$root"/build/default/tidyup_*.deb | head -1)"
fi
command -v debootstrap > /dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >&2
base="${TIDY_DEB12_ROOT:-/var/tmp/tidyup-deb12-base}"
if [ ! -x "$base/usr/bin/apt-get" ]; then
  echo "try_deb: making a bare Debian 12 root in $base" >&2
  debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian >&2
fi
try="$(mktemp -d /var/tmp/tidyup-try-XXXXXX)"
cleanup() { umount "$try/proc" 2> /dev/null || true; rm -rf "$try"; }
trap cleanup EXIT
cp -a "$base/." "$try/"
cp /etc/resolv.conf "$try/etc/resolv.conf"
mount -t proc proc "$try/proc"
cp "$deb" "$try/tmp/tidyup.deb"
before=$(chroot "$try" dpkg-query -W -f='.\n' | wc -l)
start=$(date +%s)
chroot "$try" env DEBIAN_FRONTEND=noninteractive sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/tidyup.deb' > "$try/tmp/apt.log" 2>&1 ||
  { tail -20 "$try/tmp/apt.log" >&2; exit 1; }
echo "try_deb: installed $(basename "$deb") and $(( $(chroot "$try" dpkg-query -W -f='.\n' | wc -l) - before - 1 )) packages it needs in $(( $(date +%s) - start )) s" >&2
chroot "$try" sh -c 'cd / && tidyup --version'
answer="$(printf '%s\n' '{"cmd":"step","frames":120}' '{"cmd":"scene"}' '{"cmd":"screenshot","path":"/tmp/home.png"}' '{"cmd":"quit"}' |
          chroot "$try" sh -c 'cd / && SDL_AUDIODRIVER=dummy tidyup --headless --drive --data-dir /tmp/data 2> /tmp/game.log')"
cp "$try/tmp/home.png" "${TMPDIR:-/tmp}/tidyup-deb12-home.png" 2> /dev/null || true
grep -q '"scene":"Home"' <<< "$answer" || { echo "try_deb: the game did not reach Home: $answer" >&2; cat "$try/tmp/game.log" >&2; exit 1; }
echo "try_deb: the installed game reached Home on Debian 12 (screenshot: ${TMPDIR:-/tmp}/tidyup-deb12-home.png)" >&2
