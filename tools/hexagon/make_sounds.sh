#!/usr/bin/env bash
# The hexagon puzzle's own effects, into assets/resources/Sounds/Hexagon/: a piece snapping into
# the board, a shape turning, a refused shape sliding home, a shape thrown away, a cell knocked
# empty, the last cell filled (a shimmer running over the board). Run it again after changing a recipe; the results are committed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/sounds/lib.sh"
sounds_begin "$root/assets/resources/Sounds/Hexagon"

# place: two quick woody knocks a fifth apart, like tiles settling
tone p1.wav 0.09 sine 880 sine 1760
tone p2.wav 0.14 sine 1320 sine 2640
sox "$work/p1.wav" "$work/p1f.wav" fade q 0.002 0.09 0.08 lowpass 3500
sox "$work/p2.wav" "$work/p2f.wav" fade q 0.002 0.14 0.12 lowpass 3500 pad 0.05
sox -m "$work/p1f.wav" "$work/p2f.wav" "$work/place.wav"
effect place "$work/place.wav"

# turn: a short soft upward swish
tone turn.wav 0.12 sine 500-900 sine 1000-1800
sox "$work/turn.wav" "$work/turn2.wav" fade h 0.02 0.12 0.07 lowpass 2500
effect turn "$work/turn2.wav"

# refuse: a muffled falling "bonk"
tone refuse.wav 0.22 triangle 330-220 sine 165-110
sox "$work/refuse.wav" "$work/refuse2.wav" fade q 0.005 0.22 0.16 lowpass 1200
effect refuse "$work/refuse2.wav"

# delete: a breathy falling whoosh
sox -r $RATE -n "$work/delete.wav" synth 0.3 pinknoise remix - gain -6
sox "$work/delete.wav" "$work/delete2.wav" sinc 300-3000 fade h 0.03 0.3 0.2 lowpass 1800
effect delete "$work/delete2.wav"

# hammer: a light tap with a glassy crack after it
tone h1.wav 0.06 sine 180 sine 90
sox "$work/h1.wav" "$work/h1f.wav" fade q 0.001 0.06 0.05
sox -r $RATE -n "$work/h2.wav" synth 0.18 whitenoise remix - gain -10
sox "$work/h2.wav" "$work/h2f.wav" highpass 2500 fade q 0.001 0.18 0.16 pad 0.03
sox -m "$work/h1f.wav" "$work/h2f.wav" "$work/hammer.wav"
effect hammer "$work/hammer.wav"

# complete: a bright rising arpeggio (C E G C E), each note a soft bell, as the ripple runs over the board
i=0
for f in 523.25 659.25 783.99 1046.5 1318.5; do
  tone c$i.wav 0.5 sine $f sine "$(awk -v f=$f 'BEGIN { print 2 * f }')"
  sox "$work/c$i.wav" "$work/c${i}f.wav" fade q 0.003 0.5 0.45 pad "$(awk -v i=$i 'BEGIN { print 0.09 * i }')"
  i=$((i + 1))
done
sox -m "$work"/c0f.wav "$work"/c1f.wav "$work"/c2f.wav "$work"/c3f.wav "$work"/c4f.wav "$work/complete.wav" norm -3
effect complete "$work/complete.wav"

sounds_report
