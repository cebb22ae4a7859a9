#!/usr/bin/env bash
# Runs every benchmark and prints the figures beside their goals:
#   - the Google Benchmark binary (hot paths: busy UI frame in software, physics, tweens, ...)
#   - cold start to the first presented frame, headless and in a window under Xvfb, beside the bare
#     SDL program (opens a window, clears, presents) measured in the same run
# Usage: bench/run.sh [BUILD_DIR] [RUNS]   (defaults: build/default, 15 runs per cold start)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/default}" && pwd)"
runs="${2:-15}"
game="$build/tidyup"
bare="$build/bench/bare_sdl_present"
for f in "$game" "$bare" "$build/bench/benchmarks"; do
  [ -x "$f" ] || { echo "bench: $f is missing; build first (cmake --build --preset default)" >&2; exit 1; }
done

if [ "${TIDY_BENCH_IN_XVFB:-}" != 1 ]; then
  echo "== hot paths (Google Benchmark)"
  "$build/bench/benchmarks" --benchmark_min_time=0.5
  echo
  # One virtual display for every windowed run, so its start-up is not counted.
  exec env TIDY_BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

export SDL_AUDIODRIVER=dummy
trap '' PIPE  # a program that already quit must not take this script with it
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Microseconds from starting the process to its first line on stdout: for the game, the answer to
# a one-frame step (sent at once, answered after the frame is drawn and presented); for the bare
# program, the line it prints after presenting.
first_frame_us() {
  local start end line
  start=$(date +%s%N)
  coproc PROC { "$@" 2>/dev/null; }
  echo '{"cmd":"step","frames":1}' >&"${PROC[1]}"
  IFS= read -r line <&"${PROC[0]}"
  end=$(date +%s%N)
  echo '{"cmd":"quit"}' >&"${PROC[1]}" 2>/dev/null || true
  wait "$PROC_PID" 2>/dev/null || true
  echo $(( (end - start) / 1000 ))
}

# Median and best of a series, in milliseconds.
summarise() {
  sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2;
                   printf "%.1f %.1f\n", m / 1000, a[1] / 1000 }'
}

series() {
  for _ in $(seq "$runs"); do first_frame_us "$@"; done | summarise
}

echo "== cold start to the first presented frame ($runs runs each; median, best)"
row() {  # label, goal note, command...
  local label="$1" note="$2"
  shift 2
  read -r med best < <(series "$@")
  printf '  %-44s %7s ms  (best %s ms)  %s\n' "$label" "$med" "$best" "$note"
  last_med="$med"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f x bare", a / b }'; }

# SDL's default choice: an OpenGL renderer (on Xvfb that is Mesa's software GL, slow to start).
row "bare SDL window, default renderer" "" "$bare"; bare_gl="$last_med"
# The game picks SDL's software renderer itself on a machine without a GPU (no /dev/dri).
row "game window, its own renderer choice" "goal <= 250 ms, <= 3 x bare" "$game" --drive --data-dir "$data"
echo "    -> $(ratio "$last_med" "$bare_gl")"
# SDL's software renderer on the window surface (SDL_RENDER_DRIVER=software), as a machine without a GPU is best served.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
row "bare SDL window, software renderer" "" "$bare"; bare_sw="$last_med"
row "game window, software renderer" "goal <= 250 ms, <= 3 x bare" "$game" --drive --data-dir "$data"
echo "    -> $(ratio "$last_med" "$bare_sw")"
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
TIDY_DRAW_EVERY_FRAME=1 row "game headless (software, off screen)" "goal <= 250 ms" "$game" --headless --drive --data-dir "$data"

# Peak resident memory over a scripted play-through (bench/playthrough.jsonl: the level and mini-game
# panels, the first tidy level played to its result with a screenshot, home, the next level, back).
echo
echo "== peak memory of a scripted play-through"
peak_kb=$(cd "$data" && /usr/bin/time -f %M "$game" --headless --drive --data-dir "$data/playthrough" --seed 1 \
          < "$root/bench/playthrough.jsonl" 2>&1 >/dev/null | tail -n 1) || true
printf '  %-44s %7.1f MB  goal <= 150 MB\n' "peak resident memory" "$(awk -v k="$peak_kb" 'BEGIN { print k / 1024 }')"

# The long random-input run is a script of its own (minutes): its last result.
echo
echo "== last long monkey run (scripts/monkey.sh)"
if [ -f "$root/bench/monkey_last.txt" ]; then sed 's/^/  /' "$root/bench/monkey_last.txt"; else echo "  not run yet"; fi
