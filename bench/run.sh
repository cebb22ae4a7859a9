#!/usr/bin/env bash
# Runs every benchmark and prints the figures beside their goals:
#   - the Google Benchmark binary (hot paths: busy UI frame in software, physics, tweens, ...)
#   - cold start to the first presented frame, headless and in a window under Xvfb, beside the bare
#     SDL program (opens a window, clears, presents) measured in the same run
#   - the frames of two scripted routes (p50, p95, p99, max, frames over budget, the worst ones) and
#     their peak resident memory, headless and in a window: the play-through, and a route through
#     tidy levels 8-18 and every mini-game
#   - the share of a core the idle home menu takes in a window, beside a bare SDL loop presenting at 60 Hz
#   - the exit (from the quit command to the process's end) in a window, beside the bare SDL program's
#   - the drawing floor: SDL's software renderer clearing and copying one full-screen picture
# Usage: bench/run.sh [BUILD_DIR] [RUNS]   (defaults: build/default, made first; 15 runs per cold start)
# BENCH_HOT=0 skips the Google Benchmark binary (the whole-process figures alone).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Without a build folder given: Google Benchmark, Xvfb and time are installed, and the default build made.
if [ -z "${1:-}" ] && [ "${TIDY_BENCH_IN_XVFB:-}" != 1 ]; then
  "$root/scripts/deps.sh" bench
  "$root/scripts/build.sh" default
fi
build="$(cd "${1:-$root/build/default}" && pwd)"
runs="${2:-15}"
game="$build/tidyup"
bare="$build/bench/bare_sdl_present"
for f in "$game" "$bare" "$build/bench/bare_sdl_idle" "$build/bench/bare_sdl_draw_floor" \
         $([ "${BENCH_HOT:-1}" = 0 ] || echo "$build/bench/benchmarks"); do
  [ -x "$f" ] || { echo "bench: $f is missing; build first (cmake --build --preset default)" >&2; exit 1; }
done

if [ "${TIDY_BENCH_IN_XVFB:-}" != 1 ]; then
  if [ "${BENCH_HOT:-1}" != 0 ]; then
    echo "== hot paths (Google Benchmark)"
    "$build/bench/benchmarks" --benchmark_min_time=0.5
    echo
  fi
  # One virtual display for every windowed run, so its start-up is not counted.
  exec env TIDY_BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

export SDL_AUDIODRIVER=dummy
# Windowed runs keep the bare program's size, so figures compare from one run to the next (the game's
# own first window fits the display instead).
window=(--window 540x960)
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
row "game window, its own renderer choice" "goal <= 1.3 x bare" "$game" --drive --data-dir "$data" "${window[@]}"
echo "    -> $(ratio "$last_med" "$bare_gl")"
# SDL's software renderer on the window surface (SDL_RENDER_DRIVER=software), as a machine without a GPU is best served.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
row "bare SDL window, software renderer" "" "$bare"; bare_sw="$last_med"
row "game window, software renderer" "goal <= 1.3 x bare" "$game" --drive --data-dir "$data" "${window[@]}"
echo "    -> $(ratio "$last_med" "$bare_sw")"
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
# Headless, every frame drawn. Exported rather than given as a prefix to the functions: a prefix did
# not always reach the game (a full run once measured an undrawn headless play-through).
export TIDY_DRAW_EVERY_FRAME=1
row "game headless (software, off screen)" "goal <= 250 ms" "$game" --headless --drive --data-dir "$data"

# The scripted play-through (bench/playthrough.jsonl, written by bench/make_playthrough.py: home, the
# level and mini-game panels, the first seven tidy levels played to their results with a screenshot of
# the first result, a visit to each mini-game) with
# every frame drawn: headless at 1080 x 1920, then in a window at its default size. Each frame's time
# comes from the game's --frame-log; peak resident memory from /usr/bin/time.
frames_of() {  # label, frame log, peak KB
  local label="$1" log="$2" peak="$3"
  sort -k2 -g "$log" | awk -v label="$label" -v peak="$peak" -v floor="$draw_floor" '
    { t[NR] = $2; if ($2 > 8.3) over8++; if ($2 > 16.7) over16++ }
    END {
      if (NR == 0) { printf "  %s: no frames recorded\n", label; exit }
      printf "  %s: %d frames\n", label, NR
      printf "    p50 %.2f ms  p95 %.2f ms  p99 %.2f ms  max %.2f ms   goal p50 <= 4, p99 <= 8.3\n", t[int(NR * .50 + .5)], t[int(NR * .95 + .5)], t[int(NR * .99 + .5)], t[NR]
      printf "    p50 = %.1f x the drawing floor (%.2f ms)   goal <= 3 x headless\n", t[int(NR * .50 + .5)] / floor, floor
      printf "    over 8.3 ms: %d   over 16.7 ms: %d   goal none over 16.7\n", over8, over16
      printf "    peak resident memory %.1f MB   goal < 120 MB\n", peak / 1024
    }'
  echo "    worst frames (frame, ms, scene):"
  sort -k2 -g -r "$log" | awk 'NR <= 5 { frame = $1; ms = $2; $1 = $2 = ""; sub(/^ +/, ""); printf "      %6d %8.2f  %s\n", frame, ms, $0 }'
}
play_through() {  # folder, route, game arguments...
  local dir="$1" route="$2"
  shift 2
  mkdir -p "$dir"
  (cd "$dir" && /usr/bin/time -o "$dir/peak" -f %M "$game" --drive --data-dir "$dir/data" --seed 1 --frame-log "$dir/frames" "$@" \
     < "$root/bench/$route" > /dev/null 2> "$dir/log") || true
}
echo
echo "== frames of the scripted play-through, every frame drawn"
# The drawing floor, measured in this run: SDL's software renderer clearing a 1080 x 1920 surface and
# copying one full-screen picture onto it (median of 300 frames).
draw_floor="$("$build/bench/bare_sdl_draw_floor")"
echo "  drawing floor (bare SDL software renderer, clear + one full-screen copy at 1080 x 1920): $draw_floor ms"
play_through "$data/headless" playthrough.jsonl --headless
unset TIDY_DRAW_EVERY_FRAME
frames_of "headless, 1080 x 1920, software" "$data/headless/frames" "$(tail -n 1 "$data/headless/peak")"
play_through "$data/window" playthrough.jsonl "${window[@]}"
frames_of "window under Xvfb, 540 x 960, its own renderer" "$data/window/frames" "$(tail -n 1 "$data/window/peak")"

# The second route (bench/minigame_route.jsonl, from the same script): from the save the play-through
# leaves (made here by replaying it headless, undrawn), tidy levels 8-18 played to their results, then
# every mini-game opened from its panel and played for a while with its own gestures.
echo
echo "== frames of the route through tidy levels 8-18 and every mini-game, every frame drawn"
"$game" --headless --drive --data-dir "$data/saved" --seed 1 < "$root/bench/playthrough.jsonl" > /dev/null 2>&1 || true
for run in mini_headless mini_window; do mkdir -p "$data/$run" && cp -r "$data/saved" "$data/$run/data"; done
export TIDY_DRAW_EVERY_FRAME=1
play_through "$data/mini_headless" minigame_route.jsonl --headless
unset TIDY_DRAW_EVERY_FRAME
frames_of "headless, 1080 x 1920, software" "$data/mini_headless/frames" "$(tail -n 1 "$data/mini_headless/peak")"
play_through "$data/mini_window" minigame_route.jsonl "${window[@]}"
frames_of "window under Xvfb, 540 x 960, its own renderer" "$data/mini_window/frames" "$(tail -n 1 "$data/mini_window/peak")"

# The home menu left alone in a window: the share of one core it takes over five seconds, after two
# seconds to settle; beside a bare SDL loop presenting a full-window picture at 60 Hz, measured the same way.
echo
echo "== idle home menu in a window"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
share() {  # ticks, nanoseconds
  awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v ns="$2" 'BEGIN { printf "%.1f", 100 * t / hz / (ns / 1e9) }'
}
coproc IDLE { exec "$game" --drive --data-dir "$data/idle" "${window[@]}" 2>/dev/null; }
echo '{"cmd":"wait","seconds":2}' >&"${IDLE[1]}"; read -r _ <&"${IDLE[0]}"
before=$(cpu_ticks "$IDLE_PID"); start=$(date +%s%N)
echo '{"cmd":"wait","seconds":5}' >&"${IDLE[1]}"; read -r _ <&"${IDLE[0]}"
after=$(cpu_ticks "$IDLE_PID"); end=$(date +%s%N)
echo '{"cmd":"quit"}' >&"${IDLE[1]}" 2>/dev/null || true
wait "$IDLE_PID" 2>/dev/null || true
game_idle=$(share $((after - before)) $((end - start)))
# The renderer the game picks on a machine without a GPU: SDL's software renderer.
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$build/bench/bare_sdl_idle" 2>/dev/null & bare_pid=$!
sleep 2; before=$(cpu_ticks "$bare_pid"); start=$(date +%s%N)
sleep 5; after=$(cpu_ticks "$bare_pid"); end=$(date +%s%N)
kill "$bare_pid"; wait "$bare_pid" 2>/dev/null || true
bare_idle=$(share $((after - before)) $((end - start)))
printf '  %-44s %7s %%\n' "bare SDL loop presenting at 60 Hz" "$bare_idle"
printf '  %-44s %7s %%  goal <= 1.2 x bare\n' "one core taken by the idle home menu" "$game_idle"
echo "    -> $(awk -v a="$game_idle" -v b="$bare_idle" 'BEGIN { printf "%.2f x bare", a / b }')"

# The exit in a window: from the quit command (after a second of play) to the end of the process;
# for the bare program, from its line after presenting to its end.
echo
echo "== exit in a window ($runs runs each; median, best)"
exit_us() {  # game arguments...
  local start end pid
  coproc EXITING { "$@" 2>/dev/null; }
  pid=$EXITING_PID  # bash forgets it once the process has ended
  echo '{"cmd":"wait","seconds":1}' >&"${EXITING[1]}"; IFS= read -r _ <&"${EXITING[0]}"
  start=$(date +%s%N)
  echo '{"cmd":"quit"}' >&"${EXITING[1]}"
  wait "$pid" 2>/dev/null || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}
bare_exit_us() {
  local start end pid
  coproc BARE { "$bare" 2>/dev/null; }
  pid=$BARE_PID
  IFS= read -r _ <&"${BARE[0]}"
  start=$(date +%s%N)
  wait "$pid" 2>/dev/null || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
read -r bare_med bare_best < <(for _ in $(seq "$runs"); do bare_exit_us; done | summarise)
read -r game_med game_best < <(for _ in $(seq "$runs"); do exit_us "$game" --drive --data-dir "$data/exit" "${window[@]}"; done | summarise)
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
printf '  %-44s %7s ms  (best %s ms)\n' "bare SDL window, software renderer" "$bare_med" "$bare_best"
printf '  %-44s %7s ms  (best %s ms)  goal <= 1.3 x bare\n' "game window, software renderer" "$game_med" "$game_best"
echo "    -> $(ratio "$game_med" "$bare_med")"

# The long random-input run is a script of its own (minutes): its last result.
echo
echo "== last long monkey run (scripts/monkey.sh)"
if [ -f "$root/bench/monkey_last.txt" ]; then sed 's/^/  /' "$root/bench/monkey_last.txt"; else echo "  not run yet"; fi
