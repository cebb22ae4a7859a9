#!/usr/bin/env bash
# Synthesises the odd-one-out effects with sox into assets/resources/Sounds/OddOneOut/ (mono,
# 22.05 kHz, Ogg Vorbis), at the loudness of the game's other effects (RMS about -20 dBFS, peaks
# under -3 dBFS): the chime of a found cell, the soft buzz of a wrong tap and the tick of the clock's
# last seconds. Run it again after changing a recipe; the results are committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/sounds/lib.sh"
sounds_begin "$root/assets/resources/Sounds/OddOneOut"

# found: two bright bell notes a fifth apart, E6 then B6, ringing out
tone f1.wav 0.4 sine E6 sine E7
tone f2.wav 0.45 sine B6 sine B7
sox "$work/f1.wav" "$work/f1f.wav" fade q 0.003 0.4 0.36
sox "$work/f2.wav" "$work/f2f.wav" fade q 0.003 0.45 0.4 pad 0.07
sox -m "$work/f1f.wav" "$work/f2f.wav" "$work/found.wav" lowpass 5000 reverb 20 trim 0 0.6 fade q 0 0.6 0.2
effect found "$work/found.wav"

# wrong: a short low muffled double buzz
tone w.wav 0.16 square 180 sine 90
sox "$work/w.wav" "$work/w1.wav" fade q 0.005 0.16 0.1 lowpass 700
sox "$work/w1.wav" "$work/w1.wav" "$work/wrong.wav"
effect wrong "$work/wrong.wav"

# tick: a dry wooden tock for each of the last seconds
tone t.wav 0.05 sine 1900 sine 950
sox "$work/t.wav" "$work/tick.wav" fade q 0.001 0.05 0.045 highpass 400
effect tick "$work/tick.wav"

sounds_report
