#!/usr/bin/env bash
# On a machine without a sound card the window opens with the one-line "sound is off" notice and
# none of ALSA's own "ALSA lib ..." lines, which TIDY_SOUND_LOG=1 brings back. (Where a sound card
# or a sound server answers there is nothing to keep quiet, and the check passes.)
#   sound_off.sh GAME_BINARY OUTPUT_FOLDER
set -euo pipefail
game="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
run() { printf '%s\n' '{"cmd":"step","frames":5}' '{"cmd":"quit"}' |
        env -u SDL_AUDIODRIVER SDL_AUDIODRIVER=alsa "$@" xvfb-run -a "$game" --drive --data-dir "$data" 2>&1 >/dev/null; }
quiet="$(run)"
grep -q "sound is off" <<< "$quiet" || { echo "sound-off test: a sound device answered; nothing to check"; exit 0; }
! grep -q "^ALSA lib" <<< "$quiet" || { echo "sound-off test: ALSA's lines reached the terminal:" >&2; echo "$quiet" >&2; exit 1; }
[ "$(grep -ci "sound" <<< "$quiet")" -eq 1 ] || { echo "sound-off test: the notice is not one line:" >&2; echo "$quiet" >&2; exit 1; }
asked="$(run TIDY_SOUND_LOG=1)"
grep -q "^ALSA lib" <<< "$asked" || { echo "sound-off test: TIDY_SOUND_LOG=1 did not show ALSA's lines" >&2; echo "$asked" >&2; exit 1; }
