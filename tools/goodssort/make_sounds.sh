#!/usr/bin/env bash
# Synthesises the goods-sort effects with sox into assets/resources/Sounds/GoodsSort/ (mono,
# 22.05 kHz, Ogg Vorbis), at the loudness of the game's other effects: the bright three-note rise of
# a sorted shelf, ending on the soft wooden knock of the shelf locking. Picking up, putting down and
# the level's completion use the game's shared effects. Run it again after changing a recipe; the
# results are committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/sounds/lib.sh"
sounds_begin "$root/assets/resources/Sounds/GoodsSort"

# sorted: C6, E6, G6 plucked in quick succession (one per item of the shelf), then a low knock
tone n1.wav 0.35 pluck C6 sine C7
tone n2.wav 0.35 pluck E6 sine E7
tone n3.wav 0.5 pluck G6 sine G7
tone k.wav 0.08 sine 220 sine 110
sox "$work/n1.wav" "$work/n1f.wav" fade q 0.002 0.35 0.3
sox "$work/n2.wav" "$work/n2f.wav" fade q 0.002 0.35 0.3 pad 0.08
sox "$work/n3.wav" "$work/n3f.wav" fade q 0.002 0.5 0.42 pad 0.16
sox "$work/k.wav" "$work/kf.wav" fade q 0.001 0.08 0.07 lowpass 900 gain -4 pad 0.3
sox -m "$work/n1f.wav" "$work/n2f.wav" "$work/n3f.wav" "$work/kf.wav" "$work/sorted.wav" lowpass 6000 reverb 18 trim 0 0.75 fade q 0 0.75 0.25
effect sorted "$work/sorted.wav"

sounds_report
