#!/usr/bin/env bash
# Synthesises the game's sounds with sox into assets/resources/Sounds/ (mono, 22.05 kHz, Ogg Vorbis):
# short soft effects (click, panel, completion, failure, star, pick, drop, wipe, throw, tap, cue) and two
# calm music loops that loop seamlessly. Run it again after changing a recipe; the results are committed.
# Prints each file's peak and RMS (sox stat) so loudness can be checked without listening.
# The recipes' helpers are in tools/sounds/lib.sh; mini-games keep their own scripts beside their code.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/tools/sounds/lib.sh"
sounds_begin "$root/assets/resources/Sounds"

# click: a soft wooden tick
tone click.wav 0.07 sine 1320 sine 2640
sox "$work/click.wav" "$work/click2.wav" fade q 0.002 0.07 0.06 lowpass 3000
effect click "$work/click2.wav"

# panel: a gentle rising swish
tone panel.wav 0.22 sine 420-760 sine 630-1140
sox "$work/panel.wav" "$work/panel2.wav" fade h 0.05 0.22 0.12
effect panel "$work/panel2.wav"

# completion: a bright rising arpeggio, C E G C
for n in "1 C5" "2 E5" "3 G5" "4 C6"; do
    set -- $n
    tone "c$1.wav" 0.5 pluck "$2" sine "$2"
    sox "$work/c$1.wav" "$work/cf$1.wav" fade q 0.005 0.5 0.4 pad "$(awk -v i="$1" 'BEGIN{print (i-1)*0.11}')"
done
sox -m "$work/cf1.wav" "$work/cf2.wav" "$work/cf3.wav" "$work/cf4.wav" "$work/completion.wav" reverb 30 trim 0 1.1 fade q 0 1.1 0.3
effect completion "$work/completion.wav"

# failure: two falling soft notes, G then E flat
tone f1.wav 0.35 triangle G4 sine G4
tone f2.wav 0.6 triangle Eb4 sine Eb4
sox "$work/f1.wav" "$work/f1f.wav" fade q 0.01 0.35 0.2
sox "$work/f2.wav" "$work/f2f.wav" fade q 0.01 0.6 0.45
sox "$work/f1f.wav" "$work/f2f.wav" "$work/failure.wav" lowpass 1800
effect failure "$work/failure.wav"

# star: a short chime
tone star.wav 0.45 sine 1760 sine 2637 sine 3520
sox "$work/star.wav" "$work/star2.wav" fade q 0.003 0.45 0.42 lowpass 4000
effect star "$work/star2.wav"

# pick: a short upward blip
tone pick.wav 0.09 sine 520-880
sox "$work/pick.wav" "$work/pick2.wav" fade q 0.004 0.09 0.05
effect pick "$work/pick2.wav"

# drop: a short downward thud-blip
tone drop.wav 0.12 sine 700-330 sine 350-165
sox "$work/drop.wav" "$work/drop2.wav" fade q 0.004 0.12 0.08
effect drop "$work/drop2.wav"

# wipe: a soft brushed swish (filtered noise, rising then falling)
sox -r $RATE -n "$work/wipe.wav" synth 0.16 pinknoise remix - gain -3
sox "$work/wipe.wav" "$work/wipe2.wav" bandpass 2200 1.2 fade h 0.05 0.16 0.09
effect wipe "$work/wipe2.wav"

# throw: a quick falling swoosh into a soft landing
tone throw.wav 0.2 sine 900-260 sine 450-130
sox "$work/throw.wav" "$work/throw2.wav" fade q 0.01 0.2 0.12 lowpass 2400
effect throw "$work/throw2.wav"

# tap: a small round wooden knock, lower than the click
tone tap.wav 0.06 sine 880 sine 1760
sox "$work/tap.wav" "$work/tap2.wav" fade q 0.001 0.06 0.05 lowpass 2200
effect tap "$work/tap2.wav"

# cue: two soft rising bell notes, for the tutorial's lines and floating cues
tone cue1.wav 0.18 sine E5 sine E6
tone cue2.wav 0.3 sine A5 sine A6
sox "$work/cue1.wav" "$work/cue1f.wav" fade q 0.003 0.18 0.12
sox "$work/cue2.wav" "$work/cue2f.wav" fade q 0.003 0.3 0.25
sox "$work/cue1f.wav" "$work/cue2f.wav" "$work/cue.wav" lowpass 4000
effect cue "$work/cue.wav"

# A calm major loop: C, Am, F, G twice, 3 s a chord (24 s).
music music1 3 sine \
    "C3 G3 E4|E5 G5 C6 G5" "A2 E3 C4|C5 E5 A5 E5" "F2 C3 A3|A4 C5 F5 C5" "G2 D3 B3|B4 D5 G5 D5" \
    "C3 G3 E4|G5 E5 C5 E5" "A2 E3 C4|A5 E5 C5 E5" "F2 C3 A3|F5 C5 A4 C5" "G2 D3 B3|D5 B4 G4 B4"
# A gentler minor-ish loop: Am, F, C, G, Dm, F, C, E, 4 s a chord (32 s).
music music2 4 triangle \
    "A2 E3 C4|A4 C5" "F2 C3 A3|F4 A4" "C3 G3 E4|E4 G4" "G2 D3 B3|D5 B4" \
    "D3 A3 F4|F4 A4" "F2 C3 A3|C5 A4" "C3 G3 E4|G4 E4" "E2 B2 G#3|B4 G#4"

sounds_report
