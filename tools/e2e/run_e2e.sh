#!/usr/bin/env bash
# End-to-end run of the real game binary: no display needed (SDL's offscreen video driver),
# scripted input, screenshots checked by a small program.
#   run_e2e.sh GAME CHECKER SCRIPT
set -euo pipefail
game=$1 checker=$2 script=$3
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every run names the temporary data folder; the variable catches any run that forgets the flag,
# so no check ever reads or writes the player's own farm.
export DUCKISLE_DATA_DIR="$work/data"

# The showcase scene shows the backend at work. 16:9 with the script first; the script's
# screenshots land in the working folder.
(cd "$work" && "$game" --start-scene showcase --data-dir "$work/data" --seed 7 --window 1280x720 --frame-dt 0.02 \
    --script "$script" --screenshot "$work/final.png" --quit-after 2)
"$checker" "$work/final.png" 1280 720 bars none
"$checker" "$work/before.png" 1280 720 bars none
"$checker" "$work/after.png" 1280 720 bars none
# The button answered: the greeting line under the title changed.
"$checker" differ "$work/before.png" "$work/after.png" 290 183 990 237

# A name with no active object stops the run when its line comes, naming the line, with the
# script-error exit code; the final picture is still written.
printf 'wait 0.2\ntapname NoSuchButton\n' > "$work/missing.script"
status=0
"$game" --start-scene showcase --data-dir "$work/data" --frame-dt 0.05 --script "$work/missing.script" \
    --screenshot "$work/missing.png" --quit-after 5 2> "$work/missing.err" || status=$?
if [ "$status" -ne 2 ]; then
  echo "a missing object ended the run with $status, not 2" >&2
  exit 1
fi
grep -q "missing.script: line 2: no active object named NoSuchButton" "$work/missing.err"
"$checker" "$work/missing.png" 1280 720 bars none

# A 4:3 window keeps the 16:9 view with red bars above and below; 19.5:9 gets them at the sides.
"$game" --start-scene showcase --data-dir "$work/data" --window 1024x768 --frame-dt 0.05 --screenshot "$work/tablet.png" --quit-after 0.5
"$checker" "$work/tablet.png" 1024 768 bars top
"$game" --start-scene showcase --data-dir "$work/data" --window 1170x540 --frame-dt 0.05 --screenshot "$work/phone.png" --quit-after 0.5
"$checker" "$work/phone.png" 1170 540 bars sides

# Quitting at once still shows and keeps a real frame: the frame a scene arrives in is not shown,
# so the game runs on to the one after it.
"$game" --start-scene showcase --data-dir "$work/data" --frame-dt 0.05 --screenshot "$work/at-once.png" --quit-after 0
"$checker" "$work/at-once.png" 1280 720 bars none

# A second start reads the picture parts the first one rasterised (kept under the data folder)
# and shows exactly the same frame; so does a start whose kept parts were all damaged.
store="$work/data/cache/pictures"
rm -rf "$store"
"$game" --start-scene showcase --data-dir "$work/data" --seed 7 --frame-dt 0.05 --screenshot "$work/drawn.png" --quit-after 0.5
ls "$store"/*.raster > /dev/null
"$game" --start-scene showcase --data-dir "$work/data" --seed 7 --frame-dt 0.05 --screenshot "$work/kept.png" --quit-after 0.5
"$checker" same "$work/drawn.png" "$work/kept.png"
for entry in "$store"/*.raster; do truncate -s 100 "$entry"; done
"$game" --start-scene showcase --data-dir "$work/data" --seed 7 --frame-dt 0.05 --screenshot "$work/redrawn.png" --quit-after 0.5
"$checker" same "$work/drawn.png" "$work/redrawn.png"
# A run that quits at once ends its process without taking the game down piece by piece, and
# still leaves the list of what its first frame drew, for the next start to read ahead.
rm -rf "$store"
"$game" --start-scene showcase --data-dir "$work/data" --seed 7 --frame-dt 0.05 --quit-after 0
test -s "$store/first.parts"

# A bad script line stops the game before it starts, naming the line.
printf 'wait 1\nhop 3\n' > "$work/bad.script"
if "$game" --data-dir "$work/data" --script "$work/bad.script" 2> "$work/bad.err"; then
  echo "a bad script was accepted" >&2
  exit 1
fi
grep -q "line 2: unknown command 'hop'" "$work/bad.err"
# So do an unknown flag (with the usage text) and an unknown scene.
if "$game" --data-dir "$work/data" --speed 2 2> "$work/flag.err"; then
  echo "an unknown flag was accepted" >&2
  exit 1
fi
grep -q "unknown flag '--speed'" "$work/flag.err"
grep -q -- "--quit-after SECONDS" "$work/flag.err"
if "$game" --data-dir "$work/data" --start-scene nowhere --quit-after 0 2> "$work/scene.err"; then
  echo "an unknown scene was accepted" >&2
  exit 1
fi
grep -q "unknown scene 'nowhere'" "$work/scene.err"
echo "end-to-end run passed"
