/*
 * Drives a FarmModel through a fixed timetable of visits and records milestones in a MilestoneLog.
 * openVisit collects, spends and sows, ten one-minute ticks then run the farm in play mode, and
 * closeVisit prepares for the absence, which playDay passes in idle mode. Both helpers and ticks
 * work on the same shared farm, so order matters: harvesting comes before conversion and
 * conversion before feeding, so that fresh produce can be eaten at once. now_ holds seconds since
 * the first visit of day 0 and stamps the milestones.
 */
#include "casual_player.hpp"

#include "game_rules.hpp"
#include "catalog/fixed_codes.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace balance {
namespace {

constexpr double kVisitSeconds = 600;
constexpr double kTick = 60;
constexpr int kTicks = static_cast<int>(kVisitSeconds / kTick);
constexpr std::array<double, 3> kVisitStarts = {0, 6.5 * 3600, 13 * 3600};  // 08:00, 14:30, 21:00
constexpr double kDay = 86400;
constexpr int kSeedReserve = 100;
constexpr int kQuickCropSeed = 33;
constexpr std::array<int, 3> kCoinEggsDearestFirst = {cat::codes::kGoldEgg, cat::codes::kSilverEgg,
                                                      cat::codes::kNormalEgg};

template <std::size_t N>
bool contains(const std::array<int, N>& list, int code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

CasualPlayer::CasualPlayer(FarmModel& farm, MilestoneLog& log) : farm_(farm), log_(log) {}

void CasualPlayer::playDays(int days) {
  for (int day = 0; day < days; ++day) playDay(day);
}

void CasualPlayer::playDay(int day) {
  for (std::size_t v = 0; v < kVisitStarts.size(); ++v) {
    const double start = day * kDay + kVisitStarts[v];
    // The last visit's gap runs to the next day's first: 86400 - 46800 = 39600 s between starts,
    // 39000 s of it away, against 22800 s after each of the other two.
    const double next = v + 1 < kVisitStarts.size() ? day * kDay + kVisitStarts[v + 1] : (day + 1) * kDay;
    now_ = start;
    playSession(next - start - kVisitSeconds);
    // playSession has moved now_ on by its ten ticks, so this passes just the time away. Eggs
    // stand still during it.
    farm_.advance(next - now_, false);
  }
}

void CasualPlayer::playSession(double gapAfter) {
  openVisit();
  for (int tick = 0; tick < kTicks; ++tick) {
    farm_.advance(kTick, true);
    now_ += kTick;
    farm_.harvestAndPick();
    farm_.convertProduceToFeed();
    farm_.claimEverything();
    farm_.feedDucks();
    // openVisit sowed one round already. This refills plots the first tick's harvest emptied;
    // later ticks sow nothing, so plots freed after this wait for closeVisit.
    if (tick == 0) plantQuickCrops();
    buyEggs();
    note();
  }
  closeVisit(gapAfter);
  // Counted at the end, so visits_ is 0 throughout the first session and 1 throughout the second.
  ++visits_;
}

void CasualPlayer::openVisit() {
  // Collecting also refreshes the overflow flag, which buyProgress and savingGoal read later in
  // the visit.
  if (farm_.collectHouse() > 0) log_.reach("first coins collected", now_);
  farm_.claimEverything();
  // The guide book pays once for reading each guide; a new player reads them on the second visit.
  if (visits_ == 1) {
    // The conditional picks gems or coins as an lvalue, so the += credits the chosen balance
    // directly.
    for (const auto& guide : farm_.catalogs().guides.guides) (guide.paysGems ? farm_.gem : farm_.money) += guide.rewardnum;
  }
  farm_.harvestAndPick();
  farm_.convertProduceToFeed();
  if (farm_.feedDucks() > 0) log_.reach("first duck fed", now_);
  buyProgress();
  buyEggs();
  buyGarden();
  while (static_cast<int>(farm_.plots.size()) < plotTarget()) farm_.plots.emplace_back();
  // Comes after buyProgress and the added plots, so ground gained with an island level is sown in
  // the same visit.
  plantQuickCrops();
  note();
}

void CasualPlayer::closeVisit(double gapAfter) {
  farm_.harvestAndPick();
  farm_.convertProduceToFeed();
  farm_.claimEverything();
  farm_.feedDucks();
  // Empties the house so that the cap is free for the absence. It also overwrites the overflow
  // flag: buyProgress below judges only the coins made since openVisit collected.
  farm_.collectHouse();
  farm_.claimEverything();
  buyProgress();
  buyEggs();
  plantForGap(gapAfter);
  note();
}

void CasualPlayer::buyProgress() {
  if (farm_.houseOverflowed()) {
    // An upgrade leaves the overflow flag as it was, so one overflow can buy several levels in a
    // row, until the coins or the levels run out. The island gets what is left.
    while (farm_.tryHouseUpgrade()) {
    }
  }
  while (farm_.tryIslandUpgrade()) {
  }
}

// Coins put aside for the next step that moves the farm on: a bigger coin house once coins
// are spilling over its cap, else the next island level once the medals allow it.
int CasualPlayer::savingGoal() const {
  if (farm_.houseOverflowed() && farm_.houseLevel < 7) {
    // houseLevel counts from 0 and indexes the price of the next level: level 0 saves for 3000.
    return rules::kHousePrice[static_cast<std::size_t>(farm_.houseLevel)];
  }
  if (farm_.islandLevel < 5) {
    const auto step = static_cast<std::size_t>(farm_.islandLevel - 1);
    // islandLevel counts from 1, so level 1 reads entry 0: with 3 medals it saves for 3000 coins.
    // With too few medals nothing is put aside.
    if (farm_.medalCount >= rules::kIslandMedals[step]) return rules::kIslandPrice[step];
  }
  return 0;
}

// Feed that fills every duck from empty: what one visit can ask for at most.
int CasualPlayer::feedPerVisit() const {
  int feed = 0;
  // feedOne spends duckeat for each sixth of a full stomach, hence six portions per duck.
  for (const auto& d : farm_.ducks) feed += 6 * d.kind->duckeat;
  return feed;
}

int CasualPlayer::chooseGemEgg() const {
  if (farm_.gem >= farm_.priceOf(cat::codes::kPuddingEgg)) return cat::codes::kPuddingEgg;
  if (farm_.gem >= farm_.priceOf(cat::codes::kLatteEgg)) {
    // visits_ stays fixed during a session, so every choice in one visit falls on the same side of
    // this alternation.
    return visits_ % 2 == 0 ? cat::codes::kMysteryEgg : cat::codes::kLatteEgg;
  }
  if (farm_.gem >= farm_.priceOf(cat::codes::kCoffeeEgg)) return cat::codes::kCoffeeEgg;
  return 0;
}

// The dearest coin egg the purse allows; dearer eggs are bought only with room to spare.
int CasualPlayer::chooseCoinEgg() const {
  for (const int code : kCoinEggsDearestFirst) {
    const auto* entry = farm_.shopEntry(code);
    if (entry == nullptr || !farm_.isUnlocked(*entry)) continue;
    const bool cheapest = code == cat::codes::kNormalEgg;
    const bool smallHerd = farm_.ducks.size() < 6;
    // For an egg priced 300, a herd of five needs 300 + 100 = 400 coins if it is the cheapest
    // kind. From six ducks on it needs 600 plus the saving goal, say 600 + 3000 = 3600.
    const int needed = (cheapest && smallHerd ? entry->itemprice + kSeedReserve : 2 * entry->itemprice) +
                       (smallHerd ? 0 : savingGoal());
    if (farm_.money >= needed) return code;
  }
  return 0;
}

void CasualPlayer::buyEggs() {
  // Each pass takes one step (place, permit, sell or buy) and looks at the farm afresh; the guard
  // bounds the steps per call.
  for (int guard = 0; guard < 20; ++guard) {
    // Eggs still hatching hold a herd place, so they count along with the ducks.
    const int room = farm_.herdSize - static_cast<int>(farm_.ducks.size() + farm_.eggs.size());
    const auto owned = std::find_if(farm_.inventory.begin(), farm_.inventory.end(), [](const auto& stack) {
      // Used-up items stay in the inventory map with a count of 0, so the count has to be tested
      // too.
      return stack.second > 0 && contains(cat::codes::kEggs, stack.first);
    });
    if (room > 0 && owned != farm_.inventory.end()) {
      farm_.placeEgg(owned->first);
      continue;
    }
    if (room <= 0) {
      // Herd places won as rewards can lift herdSize past the table, so the index is clamped
      // before the limit is tested. A herd of 5 reads entry 4, 500 coins, and buys only with 1500
      // in hand.
      const int permit = rules::kPermitPrice[static_cast<std::size_t>(std::min(farm_.herdSize, 15) - 1)];
      if (farm_.herdSize < rules::kLastPermitHerd && permit * 3 <= farm_.money && farm_.tryPermit()) continue;
      const int egg = chooseCoinEgg();
      if (egg == 0) return;
      const auto weakest = std::min_element(farm_.ducks.begin(), farm_.ducks.end(), [](const auto& a, const auto& b) {
        return a.kind->duckGold_h < b.kind->duckGold_h;
      });
      // A duck gives way only if the egg promises at least double: one paying 100 an hour needs an
      // expected 200. The next pass fills the freed place, trying gem eggs first.
      if (weakest == farm_.ducks.end() || weakest->kind->duckGold_h * 2 > farm_.expectedRateOfEgg(egg)) return;
      farm_.sellWeakestDuck();
      continue;
    }
    int egg = chooseGemEgg();
    if (egg == 0) egg = chooseCoinEgg();
    // chooseGemEgg looks at prices only, so the lock on a gem egg is tested here, and a refusal
    // ends the call.
    if (egg == 0 || !farm_.buyItems(egg, 1)) return;
    farm_.placeEgg(egg);
  }
}

// One decoration a visit, alternating the two collecting families, and a new fruit tree now
// and then; never more than a small part of the purse.
void CasualPlayer::buyGarden() {
  static const std::set<int> kNone;
  // The turn advances even when nothing is bought, so an unaffordable family does not hold up the
  // other.
  const bool farmThings = decorationTurn_++ % 2 == 0;
  const cat::ShopEntry* cheapest = nullptr;
  farm_.catalogs().shop.forEachEntry([&](const cat::ShopEntry& s, const std::string&) {
    if (s.kind != cat::ShopEntryKind::Item || s.currency != cat::Currency::Coin || !farm_.isUnlocked(s)) return;
    const bool inFamily = farmThings ? contains(cat::codes::kFarmThingFamily, s.code)
                                     : contains(cat::codes::kGardenFamily, s.code) &&
                                           s.playeritem != cat::category::kFruitTree;
    if (inFamily && (cheapest == nullptr || s.itemprice < cheapest->itemprice)) cheapest = &s;
  });
  const int spare = farm_.money - savingGoal();
  // At most a fifth of the spare coins: 1000 spare allows a price up to 200. A negative spare
  // rules out any positive price.
  if (cheapest != nullptr && cheapest->itemprice * 5 <= spare) farm_.buyItems(cheapest->code, 1);
  if (static_cast<int>(farm_.trees.size()) >= 1 + farm_.islandLevel) return;
  for (const auto& tree : farm_.catalogs().trees.kinds) {
    const auto* entry = farm_.shopEntry(tree.code);
    // The purse is read again because the decoration may have just been paid for. The first tree
    // in catalogue order that fits is taken, one a visit.
    if (entry != nullptr && farm_.isUnlocked(*entry) && entry->itemprice * 3 <= farm_.money - savingGoal()) {
      farm_.buyItems(tree.code, 1);
      return;
    }
  }
}

void CasualPlayer::plantQuickCrops() {
  if (farm_.feed >= feedPerVisit()) return;
  const int price = farm_.priceOf(kQuickCropSeed);
  for (std::size_t p = 0; p < farm_.plots.size(); ++p) {
    if (farm_.plots[p].produce != 0 || farm_.money < price + kSeedReserve) continue;
    // The seed and the produce must belong together: plant removes the seed it looks up from the
    // produce, not the one bought here.
    if (farm_.buyItems(kQuickCropSeed, 1)) farm_.plant(static_cast<int>(p), cat::codes::kFirstProduce);
  }
}

// Long crops that ripen before the next visit, dearest produce first, spread over the plots.
void CasualPlayer::plantForGap(double gap) {
  if (farm_.feed >= 3 * feedPerVisit()) return;
  std::vector<const cat::CropKind*> choices;
  for (const auto& crop : farm_.catalogs().crops.kinds) {
    const auto* seed = farm_.shopEntry(crop.seed);
    if (crop.croptime < 2 || cat::growingSeconds(crop.croptime) > gap || seed == nullptr || !farm_.isUnlocked(*seed)) {
      continue;
    }
    choices.push_back(&crop);
  }
  if (choices.empty()) return;
  // Nothing is sorted: this is catalogue order back to front, so dearest first relies on the
  // catalogue listing crops from cheap to dear.
  std::reverse(choices.begin(), choices.end());
  for (std::size_t p = 0; p < farm_.plots.size(); ++p) {
    if (farm_.plots[p].produce != 0) continue;
    // With three choices, plots 0 to 5 get choices 0, 1, 2, 0, 1, 2. A plot whose crop is too dear
    // stays empty instead of taking a cheaper one.
    const auto* crop = choices[p % choices.size()];
    if (farm_.money < farm_.priceOf(crop->seed) + kSeedReserve) continue;
    if (farm_.buyItems(crop->seed, 1)) farm_.plant(static_cast<int>(p), crop->itemcode);
  }
}

// Gives 6 plots at island level 1 and 18 at level 5.
int CasualPlayer::plotTarget() const { return 6 + 3 * (farm_.islandLevel - 1); }

// Reports all milestones that hold now, not just new ones, so the log receives the same name again
// with later times.
void CasualPlayer::note() {
  if (farm_.money >= farm_.priceOf(cat::codes::kNormalEgg)) log_.reach("first egg affordable", now_);
  // houseLevel counts from 0 while the names count from 1: houseLevel 1 reports "house level 2".
  for (int level = 2; level <= farm_.houseLevel + 1; ++level) log_.reach(fmt::format("house level {}", level), now_);
  for (int level = 2; level <= farm_.islandLevel; ++level) log_.reach(fmt::format("island level {}", level), now_);
  for (const int gate : rules::kIslandMedals) {
    if (farm_.medalCount >= gate) log_.reach(fmt::format("medal count {}", gate), now_);
  }
  for (int herd = 6; herd <= farm_.herdSize; ++herd) log_.reach(fmt::format("herd size {}", herd), now_);
  for (std::size_t l = 0; l < farm_.medals.size(); ++l) {
    for (std::size_t i = 0; i < farm_.medals[l].size(); ++i) {
      // The list number counts from 1 and the index from 0; main builds its medal names the same
      // way.
      if (farm_.medals[l][i].earned) log_.reach(fmt::format("medal list{} {}", l + 1, i), now_);
    }
  }
  const auto basics = std::count(farm_.collected.begin(), farm_.collected.begin() + 12, true);
  for (int n = 6; n <= basics; n += 6) log_.reach(fmt::format("{} basic kinds found", n), now_);
}

}  // namespace balance
