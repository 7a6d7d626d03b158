#!/usr/bin/env bash
# Compiles a source that includes one per-game header for the other program,
# for each per-game header of the tree, and expects every one to be refused
# by the header's own guard: a first/ header under PLIXO_GAME=2 (game 2), a
# sequel/ header under PLIXO_GAME=1 (game 1).
# Usage: wrong_header.sh <compiler> <source root> <1|2>
set -euo pipefail
compiler=$1
root=$2
game=$3
cd "$root"
if [ "$game" = 2 ]; then
    headers=$(find first -name '*.h' | sort)
    guard="the first game's own"
else
    headers=$(find editor effects frontend game platform render world -path '*/sequel/*.h' | sort)
    guard="the sequel's own"
fi
[ -n "$headers" ] || { echo "no per-game headers found under $root" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
count=0
for header in $headers; do
    count=$((count + 1))
    if printf '#include "%s"\n' "$header" |
        "$compiler" -std=c++17 -fsyntax-only -Wfatal-errors -DPLIXO_GAME="$game" -I"$root" -x c++ - \
            > "$work/out" 2>&1; then
        echo "$header compiles with PLIXO_GAME=$game" >&2
        failed=1
    elif ! grep -q "$guard" "$work/out"; then
        echo "$header is refused with PLIXO_GAME=$game, but not by its guard:" >&2
        cat "$work/out" >&2
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1
echo "refused: $count headers with PLIXO_GAME=$game"
