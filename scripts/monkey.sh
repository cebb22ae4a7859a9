#!/usr/bin/env bash
# The long monkey run: random input through the driver in every scene (the e2e test MonkeyE2E, which
# CI runs with 20,000 events), here with many more, in the normal build. Its summary line (events,
# longest command, peak memory) goes to bench/monkey_last.txt, which bench/run.sh shows.
# Usage: scripts/monkey.sh [EVENTS] [SEED]   (defaults: 1000000 events, seed 16)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
events="${1:-1000000}"
seed="${2:-16}"
"$root/scripts/deps.sh" test
"$root/scripts/build.sh" default
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
TIDY_MONKEY_EVENTS="$events" TIDY_MONKEY_SEED="$seed" SDL_AUDIODRIVER=dummy \
  "$root/build/default/tests/e2e_tests" --gtest_filter='MonkeyE2E.*' >"$log" 2>&1 || status=$?
summary="$(grep '^monkey:' "$log" | tail -n 1)"
[ "$status" -eq 0 ] || { tail -n 60 "$log" >&2; summary="FAILED: $summary"; }
echo "$(date -u +%Y-%m-%d) $(git -C "$root" rev-parse --short HEAD) $summary" | tee "$root/bench/monkey_last.txt" >&2
exit "$status"
