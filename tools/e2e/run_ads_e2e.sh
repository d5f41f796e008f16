#!/usr/bin/env bash
# The three rewarded adverts end to end on the real binary, with our own advert service: a farm
# with a full coin house is written first (farmgen), then the script watches each advert through.
# The coin counter must change with the house bonus, the gem count line with the gems, and the
# plain counter files must hold the day's counts.
#   run_ads_e2e.sh GAME CHECKER SCRIPT [FARMGEN]
set -euo pipefail
game=$1 checker=$2 script=$3
farmgen=${4:-"$(dirname "$game")/tools/farmgen/farmgen"}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
unset DUCKISLE_AD_FAILURE DUCKISLE_AD_PROVIDER
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Seed 1 gives a house at level 4 filled to its cap of 7000: the bonus is open at start.
"$farmgen" "$work/data" --ducks 3 --placed 0 --crops 0 --trees 0 --box 0 --slots 0 --seed 1 > /dev/null
(cd "$work" && "$game" --start-scene SampleScene --data-dir "$work/data" --seed 7 --window 1280x720 \
    --frame-dt 0.05 --script "$script" --quit-after 60)
# E2E_KEEP=DIR keeps the screenshots for a look.
if [ -n "${E2E_KEEP:-}" ]; then cp "$work"/*.png "$E2E_KEEP"/; fi
for shot in house_offer house_advert house_advert_done house_reward shop offers potion_reward gem_advert \
            gem_reward offers_after; do
  "$checker" "$work/$shot.png" 1280 720 bars none
done
# The bonus reached the coin counter, and the house emptied.
"$checker" differ "$work/house_offer.png" "$work/house_reward.png" 20 10 240 70
# The close control came with the end of the countdown.
"$checker" differ "$work/house_advert.png" "$work/house_advert_done.png" 1130 0 1280 80
# The gem count line moved on.
"$checker" differ "$work/offers.png" "$work/offers_after.png" 780 385 900 420
test "$(cat "$work/data/dailyNum.json")" = '{"dailyNum":1}'
test "$(cat "$work/data/adNowNum.json")" = '{"adNowNum":1}'
grep -q '"J_Adsavetime":"[0-9-]*T[0-9:.]*Z"' "$work/data/J_Adsavetime.json"
echo "advert end-to-end run passed"
