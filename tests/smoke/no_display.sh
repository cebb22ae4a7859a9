#!/usr/bin/env bash
# Without a display a windowed start says so in one line, tells how to run headless and exits with
# status 2, at once (SDL would otherwise open an invisible offscreen window and wait there).
#   no_display.sh GAME_BINARY OUTPUT_FOLDER
set -uo pipefail
game="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" --data-dir "$data" </dev/null 2>&1 >/dev/null)"
status=$?
echo "$err"
[ "$status" -eq 2 ] || { echo "no-display test: exit status $status, not 2" >&2; exit 1; }
[ "$(wc -l <<<"$err")" -eq 1 ] || { echo "no-display test: more than one line on stderr" >&2; exit 1; }
grep -q "no display" <<<"$err" && grep -q -- "--headless" <<<"$err" || { echo "no-display test: the line does not say it" >&2; exit 1; }
