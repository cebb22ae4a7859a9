#!/usr/bin/env bash
# Builds the libFuzzer targets (in the clang sanitizer build) and runs each for the given number of
# seconds. Each target grows its corpus in build/asan/fuzz-corpus/<target>, kept between runs and
# started from the seeds in tests/fuzz/corpus/<name>; a line per target tells its executions per second.
# Usage: scripts/fuzz.sh [SECONDS]   (default 30)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
"$root/scripts/deps.sh" test
"$root/scripts/build.sh" asan
shopt -s nullglob
targets=("$root"/build/asan/tests/fuzz/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets were built" >&2; exit 1; }
for target in "${targets[@]}"; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  seeds="$root/tests/fuzz/corpus/${name#fuzz_}"
  grown="$root/build/asan/fuzz-corpus/$name"
  log="$root/build/asan/fuzz-corpus/$name.log"
  mkdir -p "$grown" "$seeds"
  echo "fuzz: $name for ${seconds}s" >&2
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$grown" "$seeds" >"$log" 2>&1; then
    tail -50 "$log" >&2
    exit 1
  fi
  awk -v name="$name" -v corpus="$(find "$grown" -type f | wc -l)" '
    /stat::number_of_executed_units:/ { runs = $2 }
    /stat::average_exec_per_sec:/ { rate = $2 }
    END { printf "fuzz: %-24s %8d exec/s  %10d runs  corpus %d\n", name, rate, runs, corpus }' "$log" >&2
done
