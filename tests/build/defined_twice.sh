#!/usr/bin/env bash
# Plants one function in two objects of a library and expects the symbol
# check to refuse the library.
set -euo pipefail
compiler=$1
check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'int Probe_Twice() { return 1; }' > "$work/a.cpp"
echo 'int Probe_Twice() { return 2; }' > "$work/b.cpp"
echo 'int Probe_Once() { return 3; }' > "$work/c.cpp"
for f in a b c; do "$compiler" -c "$work/$f.cpp" -o "$work/$f.o"; done
ar rcs "$work/once.a" "$work/a.o" "$work/c.o"
ar rcs "$work/twice.a" "$work/a.o" "$work/b.o" "$work/c.o"
"$check" "$work/once.a"
if "$check" "$work/twice.a" 2> "$work/report"; then
    echo "a library defining Probe_Twice() twice passed the check" >&2
    exit 1
fi
grep -q 'Probe_Twice()' "$work/report"
grep -q 'Probe_Once' "$work/report" && exit 1
echo "refused: $(cat "$work/report" | tail -n 1)"
