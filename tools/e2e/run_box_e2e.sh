#!/usr/bin/env bash
# The storage box end to end on the real binary: a farm of three inventory stacks (written by
# farmgen), a first launch that moves all three into the box and quits, a second launch that
# finds them there and takes one back.
#   run_box_e2e.sh GAME FARMGEN CHECKER STORE_SCRIPT FETCH_SCRIPT [SHOTS_DIR]
set -euo pipefail
game=$1 farmgen=$2 checker=$3 store=$4 fetch=$5 keep=${6:-}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$farmgen" "$work/data" --ducks 3 --placed 0 --crops 0 --trees 0 --box 0 --slots 3 --seed 5 >/dev/null
run() {
  (cd "$work" && "$game" --start-scene SampleScene --data-dir "$work/data" --seed 7 --window 1280x720 \
      --frame-dt 0.02 --script "$1" --quit-after 10)
}
run "$store"
before=$(sha256sum "$work/data/boxdata.json")
run "$fetch"
for shot in box_open box_stored box_closed box_reopened box_fetched; do
  "$checker" "$work/$shot.png" 1280 720 bars none
done
# The box's first places filled, the inventory's first slots emptied.
"$checker" differ "$work/box_open.png" "$work/box_stored.png" 70 160 330 240
"$checker" differ "$work/box_open.png" "$work/box_stored.png" 690 225 950 305
# Taking one back changes the box's second place and the first inventory slot.
"$checker" differ "$work/box_reopened.png" "$work/box_fetched.png" 160 160 240 240
"$checker" differ "$work/box_reopened.png" "$work/box_fetched.png" 690 225 770 305
# Each launch saved the box on opening and on quitting.
test "$(sha256sum "$work/data/boxdata.json")" != "$before"
if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/*.png "$keep"/; fi
echo "storage box end-to-end run passed"
