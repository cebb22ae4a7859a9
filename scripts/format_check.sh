#!/usr/bin/env bash
# Holds the C++ lines a change touches to .clang-format: the lines this branch changed since it left
# main (committed or not), or on main itself the lines not yet committed. Lines nobody touched keep
# their layout. Prints what it would change, and the command that changes it, then fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
git rev-parse --git-dir > /dev/null 2>&1 || exit 0  # not a checkout: there is no change to look at
base="$(git merge-base HEAD main 2> /dev/null || git rev-parse HEAD)"
[ "$base" = "$(git rev-parse HEAD)" ] && base=HEAD
wanted="$(git diff -U0 --no-color "$base" -- '*.cpp' '*.h' | clang-format-diff-14 -p1)"
[ -z "$wanted" ] && exit 0
echo "format: these changed lines are laid out otherwise than .clang-format says:" >&2
echo "$wanted" >&2
echo "format: to lay them out so: git diff -U0 $base -- '*.cpp' '*.h' | clang-format-diff-14 -p1 -i" >&2
exit 1
