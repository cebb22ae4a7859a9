# Shared by the game's sound scripts (tools/make_sounds.sh and each mini-game's own): sox recipes
# for short effects of one loudness and seamless music loops. Source it, then call the helpers:
#   . "$(dirname "$0")/../sounds/lib.sh"      (from tools/<game>/)
#   sounds_begin <output folder>               (a folder below assets/resources/Sounds, or that folder)
#   tone FILE SECONDS SYNTH-ARGS...            (a mono tone in the work folder)
#   effect NAME INPUT-WAV                      (normalised, written as <output>/NAME.ogg)
#   music NAME SECONDS-PER-CHORD WAVE "CHORD NOTES|MELODY NOTES" ...
#   sounds_report                              (each file's length, peak and RMS on stderr)
# Files are mono Ogg Vorbis at 22.05 kHz.
RATE=44100  # made at 44.1 kHz (the pluck needs it), stored at 22.05 kHz
OUT_RATE=22050

sounds_begin() {
    out="$1"
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$out"
}

tone() {  # tone FILE SECONDS SYNTH-ARGS... : a mono tone
    local file="$1" len="$2"; shift 2
    sox -r $RATE -n "$work/$file" synth "$len" "$@" remix - gain -3
}

# Effects are normalised to one RMS level (about -20 dBFS), with peaks kept under -3 dBFS.
effect() {  # effect NAME INPUT-WAV
    local name="$1" in="$2"
    local rms
    rms=$(sox "$in" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
    local gain
    gain=$(awk -v r="$rms" 'BEGIN { g = 20*log(0.1/r)/log(10); printf "%.2f", g }')
    sox "$in" "$work/$name.norm.wav" gain "$gain"
    local peak
    peak=$(sox "$work/$name.norm.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
    if awk -v p="$peak" 'BEGIN { exit !(p > 0.7) }'; then
        sox "$work/$name.norm.wav" "$work/$name.lim.wav" gain -n -3
        mv "$work/$name.lim.wav" "$work/$name.norm.wav"
    fi
    sox "$work/$name.norm.wav" -r $OUT_RATE -C 3 "$out/$name.ogg"
}


# Music: chord pads that swell in and out on every chord, with a soft plucked line on top. The loop
# is rendered twice through the reverb and the second pass is kept, so the reverb tail from the end
# already sounds at the start and the seam is inaudible.
music() {  # music NAME SECONDS-PER-CHORD WAVE "CHORD NOTES|MELODY NOTES" ...
    local name="$1" len="$2" wave="$3"; shift 3
    local parts=() i=0
    for voice in "$@"; do
        local chord="${voice%%|*}" melody="${voice##*|}"
        local args=()
        for note in $chord; do args+=("$wave" "$note"); done
        tone "$name-p$i.wav" "$len" "${args[@]}"
        sox "$work/$name-p$i.wav" "$work/$name-pf$i.wav" fade h "$(awk -v l="$len" 'BEGIN{print l*0.3}')" "$len" "$(awk -v l="$len" 'BEGIN{print l*0.35}')" gain -9
        local notes=() k=0
        local step
        step=$(awk -v l="$len" -v n="$(wc -w <<<"$melody")" 'BEGIN{print l/n}')
        for note in $melody; do
            tone "$name-m$i-$k.wav" "$step" pluck "$note"
            sox "$work/$name-m$i-$k.wav" "$work/$name-mf$i-$k.wav" fade q 0.01 "$step" "$(awk -v s="$step" 'BEGIN{print s*0.8}')" gain -14
            notes+=("$work/$name-mf$i-$k.wav")
            k=$((k + 1))
        done
        if [ ${#notes[@]} -gt 1 ]; then sox "${notes[@]}" "$work/$name-mel$i.wav"; else cp "${notes[0]}" "$work/$name-mel$i.wav"; fi
        sox -m "$work/$name-pf$i.wav" "$work/$name-mel$i.wav" "$work/$name-bar$i.wav"
        parts+=("$work/$name-bar$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$work/$name-once.wav"
    local total
    total=$(soxi -D "$work/$name-once.wav")
    sox "$work/$name-once.wav" "$work/$name-once.wav" "$work/$name-twice.wav" lowpass 2500 reverb 50 50 80
    sox "$work/$name-twice.wav" "$work/$name-loop.wav" trim "$total" "$total" gain -n -6
    sox "$work/$name-loop.wav" -r $OUT_RATE -C 2 "$out/$name.ogg"
}

sounds_report() {
    for f in "$out"/*.ogg; do
        sox "$f" -n stat 2>&1 | awk -v f="$(basename "$f")" '
            /Length/ {len=$3} /Maximum amplitude/ {peak=$3} /RMS +amplitude/ {rms=$3}
            END { printf "%-15s %6.2f s  peak %.3f (%.1f dBFS)  RMS %.3f (%.1f dBFS)\n", f, len, peak, 20*log(peak)/log(10), rms, 20*log(rms)/log(10) }' >&2
    done
}
