#!/usr/bin/env bash
# Synthesises the fruit-merge effects with sox into assets/resources/Sounds/FruitMerge/ (mono,
# 22.05 kHz, Ogg Vorbis), at the loudness of the game's other effects: the juicy bloop of a merge
# (brighter for small fruits, deeper for big ones), the soft thud of a landing fruit, the pop of a
# removed fruit and the sparkling run of a big merge.
# Run it again after changing a recipe; the results are committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/sounds/lib.sh"
sounds_begin "$root/assets/resources/Sounds/FruitMerge"

# merge: a round, juicy bloop that rises, with a bright tick on top
tone merge1.wav 0.22 sine 300-720 sine 600-1440
tone merge2.wav 0.08 sine 2200
sox "$work/merge1.wav" "$work/merge1f.wav" fade q 0.004 0.22 0.14
sox "$work/merge2.wav" "$work/merge2f.wav" fade q 0.002 0.08 0.07 pad 0.05
sox -m "$work/merge1f.wav" "$work/merge2f.wav" "$work/merge.wav" lowpass 4000
effect merge "$work/merge.wav"
# the same bloop brighter for the small fruits and deeper for the big ones
sox "$work/merge.wav" "$work/merge_small.wav" pitch 400
effect merge_small "$work/merge_small.wav"
sox "$work/merge.wav" "$work/merge_big.wav" pitch -500
effect merge_big "$work/merge_big.wav"

# fruit_drop: a soft, low thud as a fruit lands
tone fdrop.wav 0.14 sine 220-90 sine 440-180
sox "$work/fdrop.wav" "$work/fdrop2.wav" fade q 0.002 0.14 0.12 lowpass 900
effect fruit_drop "$work/fdrop2.wav"

# pop: a quick bubble pop as a fruit is removed
tone pop.wav 0.06 sine 900-1800
sox "$work/pop.wav" "$work/pop2.wav" fade q 0.001 0.06 0.05
effect pop "$work/pop2.wav"

# cheer: a sparkling rising run, G C E G C, for a big merge
for n in "1 G5" "2 C6" "3 E6" "4 G6" "5 C7"; do
    set -- $n
    tone "h$1.wav" 0.4 pluck "$2" sine "$2"
    sox "$work/h$1.wav" "$work/hf$1.wav" fade q 0.003 0.4 0.35 pad "$(awk -v i="$1" 'BEGIN{print (i-1)*0.07}')"
done
sox -m "$work/hf1.wav" "$work/hf2.wav" "$work/hf3.wav" "$work/hf4.wav" "$work/hf5.wav" "$work/cheer.wav" reverb 25 trim 0 0.9 fade q 0 0.9 0.3
effect cheer "$work/cheer.wav"

sounds_report
