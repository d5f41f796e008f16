#!/usr/bin/env bash
# Lists every #include in src/ that points from a lower floor into a higher one (or sideways
# between two folders of the same floor), one line each, and fails if there is any. The floors
# are written once, below, in the order of src/README.md.
#   tools/layers/check_includes.sh [SOURCE_ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
cd "$root/src"

# Lowest first. The save store (files directly in save/) is low; the save keeper (save/cycle,
# save/records) sits above the subsystems whose state it saves.
order="engine save-store catalog common fx update field ducks progress items farming eggs ads guide save-keeper settings touch tutorial scenes app"

grep -rn --include='*.hpp' --include='*.cpp' -E '^[[:space:]]*#include "' . | sed 's|^\./||' |
awk -v order="$order" '
  function floor_of(path,   top) {
    if (path ~ /^save\/(cycle|records)\//) return "save-keeper"
    if (path ~ /^save\//) return "save-store"
    top = path; sub(/\/.*/, "", top); return top
  }
  BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i; bad = 0 }
  {
    file = $0; sub(/:.*/, "", file)
    target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    from = floor_of(file); to = floor_of(target)
    if (from == to || !(to in rank)) next
    if (!(from in rank)) { print file ": folder \x27" from "\x27 has no floor in the order"; bad = 1; next }
    if (rank[to] >= rank[from]) { print file " includes " target ": " from " may not use " to; bad = 1 }
  }
  END { exit bad }'
