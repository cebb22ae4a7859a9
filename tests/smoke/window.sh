#!/usr/bin/env bash
# Windowed smoke test: the real game opens its SDL window on a virtual display (Xvfb), is driven for
# a few frames, saves a screenshot of the window and quits; on the home screen and the level screen
# with a safe area of a phone with a notch (their bars sit inside it), and on the text sample screen
# (a line in every script the game draws, and colour emoji).
#   window.sh GAME_BINARY OUTPUT_FOLDER    -> OUTPUT_FOLDER/window_home.png, window_level.png, window_text.png
set -euo pipefail
game="$1"
out="$2"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
command -v xvfb-run >/dev/null || { echo "window smoke test: xvfb-run is missing (scripts/deps.sh installs it)" >&2; exit 1; }

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

shoot() {  # scene, picture, smallest size in bytes, seconds to let it run, launch flags...
  local scene="$1" shot="$out/$2" least="$3" seconds="$4"
  shift 4
  rm -f "$shot"
  local replies
  replies="$(printf '%s\n' "{\"cmd\":\"wait\",\"seconds\":$seconds}" "{\"cmd\":\"screenshot\",\"path\":\"$shot\"}" '{"cmd":"quit"}' |
    SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --drive --scene "$scene" --data-dir "$data" "$@")"
  echo "$replies"
  [ "$(grep -c '"ok":true' <<<"$replies")" -eq 3 ] || { echo "window smoke test: a command failed on $scene" >&2; exit 1; }
  [ -s "$shot" ] || { echo "window smoke test: no screenshot at $shot" >&2; exit 1; }
  [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "window smoke test: $shot is not a PNG" >&2; exit 1; }
  # A picture of one flat colour packs into very little: the window must show the drawn canvas.
  [ "$(stat -c %s "$shot")" -gt "$least" ] || { echo "window smoke test: $shot is (nearly) blank" >&2; exit 1; }
  echo "window smoke test: $shot"
}

# A notch of 130 px at the top and a home bar of 60 px at the bottom.
notch=(--safe-area 0,130,1080,1730)
shoot Home window_home.png 4000 2.5 "${notch[@]}"
shoot Plimsy window_level.png 4000 2.5 "${notch[@]}"
shoot TextSample window_text.png 60000 0.5
