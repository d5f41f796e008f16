#!/usr/bin/env bash
# Edit mode end to end on the real binary: enter it, move the house two rows, turn the bench,
# leave; the house's old spot must look different afterwards, and edit mode's banner must show
# while it is on and be gone after.
#   run_edit_e2e.sh GAME CHECKER SCRIPT
set -euo pipefail
game=$1 checker=$2 script=$3
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$game" --start-scene SampleScene --data-dir "$work/data" --seed 7 --window 1280x720 \
    --frame-dt 0.02 --script "$script" --quit-after 10)
for shot in farm editing house_held bench_turned after; do
  "$checker" "$work/$shot.png" 1280 720 bars none
done
# The house left its tile.
"$checker" differ "$work/farm.png" "$work/after.png" 560 150 720 260
# The banner came with edit mode and went with it.
"$checker" differ "$work/farm.png" "$work/editing.png" 360 85 920 135
"$checker" differ "$work/editing.png" "$work/after.png" 360 85 920 135
# The game saved on the way out.
test -s "$work/data/chickdata.json"
echo "edit mode end-to-end run passed"
