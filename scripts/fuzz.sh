#!/usr/bin/env bash
# Builds the libFuzzer targets (in the clang sanitizer build) and runs each for the given number of seconds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" asan
shopt -s nullglob
for target in "$root"/build/asan/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$root/tests/fuzz/corpus/${name#fuzz_}"
  work="$(mktemp -d)"
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzz: $name for ${seconds}s" >&2
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$work" >&2 2>"$work.log" || { tail -50 "$work.log" >&2; exit 1; }
  rm -rf "$work" "$work.log"
done
