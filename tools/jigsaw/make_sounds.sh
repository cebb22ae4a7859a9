#!/usr/bin/env bash
# Synthesises the jigsaw's effects with sox into assets/resources/Sounds/Jigsaw/ (mono, 22.05 kHz,
# Ogg Vorbis) at the loudness of the game's other effects: the wooden click of a piece settling on
# the board, the soft low bump of a piece that does not fit, and the airy rising shimmer of a hint.
# Picking a piece up and letting it go use the game's shared pick and drop sounds. Run it again after
# changing a recipe; the results are committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/sounds/lib.sh"
sounds_begin "$root/assets/resources/Sounds/Jigsaw"

# place: a short hollow wooden knock with a bright tick on top, then a little sparkle
tone k.wav 0.12 sine 420 sine 630
sox "$work/k.wav" "$work/k1.wav" fade q 0.001 0.12 0.11 lowpass 1800
tone s.wav 0.25 sine C7 sine G7
sox "$work/s.wav" "$work/s1.wav" fade q 0.002 0.25 0.22 gain -8 pad 0.05
sox -m "$work/k1.wav" "$work/s1.wav" "$work/place.wav" reverb 15 trim 0 0.4 fade q 0 0.4 0.15
effect place "$work/place.wav"

# refuse: a low muffled bump sliding down
tone r.wav 0.22 sine 260:150 sine 130:75
sox "$work/r.wav" "$work/refuse.wav" fade q 0.005 0.22 0.16 lowpass 600
effect refuse "$work/refuse.wav"

# hint: three soft rising notes, G5 B5 D6, with a breath of reverb
tone h1.wav 0.22 sine G5 sine G6
tone h2.wav 0.22 sine B5 sine B6
tone h3.wav 0.4 sine D6 sine D7
sox "$work/h1.wav" "$work/h1f.wav" fade q 0.01 0.22 0.18
sox "$work/h2.wav" "$work/h2f.wav" fade q 0.01 0.22 0.18 pad 0.09
sox "$work/h3.wav" "$work/h3f.wav" fade q 0.01 0.4 0.34 pad 0.18
sox -m "$work/h1f.wav" "$work/h2f.wav" "$work/h3f.wav" "$work/hint.wav" lowpass 4500 reverb 30 trim 0 0.75 fade q 0 0.75 0.25
effect hint "$work/hint.wav"

sounds_report
