#!/usr/bin/env bash
# Fails when a static engine library defines one strong symbol in two of
# its objects: the linker would take whichever object it meets first, so a
# function written twice would run in one version or the other by link
# order alone.
set -euo pipefail
library=$1
duplicates=$(nm --defined-only --extern-only -A "$library" 2>/dev/null |
    awk '$2 ~ /^[TDBRG]$/ { split($1, where, ":"); print $3 "\t" where[2] }' |
    sort | awk -F'\t' '{ count[$1]++; objects[$1] = objects[$1] " " $2 }
        END { for (s in count) if (count[s] > 1) print s ":" objects[s] }')
if [ -n "$duplicates" ]; then
    echo "$(basename "$library") defines these symbols more than once:" >&2
    echo "$duplicates" | c++filt >&2
    exit 1
fi
