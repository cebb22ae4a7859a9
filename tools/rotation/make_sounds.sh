#!/usr/bin/env bash
# The record player's sounds (rotation mini-game), into assets/resources/Sounds/Rotation/: the switch,
# the crackle of a spinning record (a loop), the scratch of the needle on a wrong groove, the little
# tune the golden groove plays, and the shimmer of a finished picture. Run it again after changing a
# recipe; the results are committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/sounds/lib.sh"
sounds_begin "$root/assets/resources/Sounds/Rotation"

# record_switch: a soft mechanical clunk, a low thump under a short click
tone sw1.wav 0.08 sine 180-90
tone sw2.wav 0.03 square 2200
sox "$work/sw2.wav" "$work/sw2f.wav" fade q 0.001 0.03 0.025 lowpass 3500 pad 0.01
sox -m "$work/sw1.wav" "$work/sw2f.wav" "$work/sw.wav" fade q 0.002 0.09 0.06
effect record_switch "$work/sw.wav"

# record_crackle: quiet brown noise with sparse pops, low enough to sit under the tune; loops seamlessly
sox -r $RATE -n "$work/hiss.wav" synth 4 brownnoise gain -8 lowpass 2500
for i in $(seq 0 13); do
    at=$(awk -v i="$i" 'BEGIN { srand(i * 7 + 3); printf "%.3f", rand() * 3.9 }')
    sox -r $RATE -n "$work/pop$i.wav" synth 0.006 whitenoise gain -2 highpass 1200 pad "$at"
done
sox -m "$work/hiss.wav" "$work"/pop*.wav "$work/crackle.wav" trim 0 4
sox "$work/crackle.wav" -r $OUT_RATE -C 3 "$out/record_crackle.ogg"

# record_scratch: a rough noise swept down and back up, like a needle dragged across grooves
sox -r $RATE -n "$work/sc.wav" synth 0.45 pinknoise synth 0.45 sine amod 14 0 bandpass 900 600 \
    fade q 0.01 0.45 0.15 speed 0.85
effect record_scratch "$work/sc.wav"

# record_tune: a short music-box waltz in G, bright plucked notes over a soft low pad (4 s)
notes=(G5 B5 D6 B5 A5 C6 E6 C6 B5 D6 G6 D6)
for i in "${!notes[@]}"; do
    tone "t$i.wav" 0.33 pluck "${notes[$i]}" sine "${notes[$i]}"
    sox "$work/t$i.wav" "$work/tf$i.wav" fade q 0.004 0.33 0.25
done
sox $(for i in "${!notes[@]}"; do echo "$work/tf$i.wav"; done) "$work/mel.wav"
tone pad.wav 3.96 sine G3 sine D4 sine B3
sox "$work/pad.wav" "$work/padf.wav" fade h 0.3 3.96 1.2 gain -12
sox -m "$work/mel.wav" "$work/padf.wav" "$work/tune.wav" reverb 35 fade q 0 4 0.6
effect record_tune "$work/tune.wav"

# picture_done: a soft glassy shimmer as the finished picture sparkles, four high bells running up
# quickly under the shared completion arpeggio (under a second)
bells=(E6 G6 B6 E7)
for i in "${!bells[@]}"; do
    tone "b$i.wav" 0.5 sine "${bells[$i]}" sine "${bells[$i]}" sine "${bells[$i]}"
    sox "$work/b$i.wav" "$work/bf$i.wav" fade q 0.003 0.5 0.45 pad "$(awk -v i="$i" 'BEGIN { printf "%.2f", i * 0.07 }')"
done
sox -m "$work"/bf*.wav "$work/bells.wav" highpass 900 pad 0 0.4 reverb 40 trim 0 0.9 fade q 0 0.9 0.4
effect picture_done "$work/bells.wav"

sounds_report
