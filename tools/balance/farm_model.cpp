/*
 * Simulates the farm's economy as counters that the player reads and changes directly. Time passes
 * only in advance, where fed ducks fill the coin house and the timers of crops, trees and eggs run
 * down. Harvests go into the inventory, are converted to feed and end up in the ducks, while items
 * gained count toward medals whose rewards wait for claimEverything. One seeded generator makes
 * all draws, so equal seeds and calls replay the same farm. Pointers into the catalogues are kept,
 * so the Catalogs object must outlive the model.
 */
#include "farm_model.hpp"

#include "game_rules.hpp"
#include "catalog/fixed_codes.hpp"

#include <algorithm>
#include <cmath>

namespace balance {
namespace {

// Coins earned per unit of feed. A duck paying 360 an hour with a full stomach of 3600 s gets 600
// s from a portion, worth 60 coins; at 5 feed a portion that is 12.
double coinsPerFeed(const cat::DuckKind& k) {
  return static_cast<double>(k.duckGold_h) * (k.feed / 6) / 3600.0 / k.duckeat;
}

template <std::size_t N>
bool contains(const std::array<int, N>& list, int code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

FarmModel::FarmModel(const cat::Catalogs& catalogs, unsigned seed) : catalogs_(catalogs), random_(seed) {
  const auto& start = catalogs.farm;
  money = start.money;
  gem = start.gem;
  feed = start.feed;
  houseLevel = start.houseLevel;
  houseCoin = start.houseCoin;
  herdSize = rules::kStartingHerd;
  // These medals are only a number: no MedalState is marked earned for them.
  medalCount = rules::kStartingMedalCount;
  for (const auto& d : start.ducks) {
    ducks.push_back(SimDuck{&catalogs.ducks.byCode(d.duckcode), d.duckLevel, d.nowexp, d.fullfeed});
  }
  // Added directly rather than through addItem, so the starting stock does not count toward
  // medals.
  for (const auto& s : start.inventory) inventory[s.code] += s.count;
  plots.resize(start.wateredGround.size());
  // Crops take plots by position and start with their whole growing time ahead; crops beyond the
  // last plot are dropped.
  for (std::size_t i = 0; i < start.crops.size() && i < plots.size(); ++i) {
    const auto& crop = catalogs.crops.byProduce(start.crops[i].code);
    plots[i] = SimPlot{crop.itemcode, static_cast<double>(cat::growingSeconds(crop.croptime)), false, 0};
  }
  for (const auto& t : start.trees) {
    const auto* kind = catalogs.trees.byCode(t.code);
    trees.push_back(SimTree{kind, kind->time, false, 0});
  }
  for (std::size_t l = 0; l < 3; ++l) medals[l].resize(catalogs.medals.lists[l].size());
  catalogs.shop.forEachEntry([&](const cat::ShopEntry& s, const std::string&) {
    // Only Item entries are indexed, and a later entry with the same code replaces an earlier one.
    if (s.kind == cat::ShopEntryKind::Item) shopByCode_[s.code] = &s;
  });
}

void FarmModel::advance(double seconds, bool playing) {
  produce(seconds);
  growCrops(seconds);
  growTrees(seconds);
  // Eggs come last, so a new duck earns nothing for the step in which it hatches.
  if (playing) hatchReadyEggs(seconds);
}

void FarmModel::produce(double seconds) {
  for (auto& d : ducks) {
    // fullfeed is the seconds of laying left. With 1800 left, a long absence at 360 an hour still
    // pays only 180 coins. The house cap is not applied here but in collectHouse.
    const double fed = std::min(std::max(d.fullfeed, 0.0), seconds);
    houseCoin += d.kind->duckGold_h * fed / 3600.0;
    d.fullfeed = std::max(0.0, d.fullfeed - seconds);
  }
}

void FarmModel::growCrops(double seconds) {
  for (auto& p : plots) {
    if (p.produce == 0 || p.ripe) continue;
    p.remaining -= seconds;
    // The test is strict: a crop that lands on exactly 0 ripens on the next call. The extra yield
    // is drawn once, at ripening, and kept until harvest.
    if (p.remaining < 0) {
      const auto& crop = catalogs_.crops.byProduce(p.produce);
      p.ripe = true;
      p.extra = drawExtra(crop.randomnum1, crop.randomnum2);
    }
  }
}

void FarmModel::growTrees(double seconds) {
  for (auto& t : trees) {
    // A bearing tree stops its timer until it is picked, so a long absence yields one crop.
    if (t.bearing) continue;
    t.remaining -= seconds;
    if (t.remaining < 0) {
      t.bearing = true;
      t.extra = drawExtra(t.kind->randomnum1, t.kind->randomnum2);
    }
  }
}

void FarmModel::hatchReadyEggs(double seconds) {
  std::vector<int> ready;
  for (auto& e : eggs) {
    e.remaining -= seconds;
    // Codes are copied out because the erase below destroys the eggs; hatching then follows the
    // order in which they were placed.
    if (e.remaining <= 0) ready.push_back(e.code);
  }
  eggs.erase(std::remove_if(eggs.begin(), eggs.end(), [](const SimEgg& e) { return e.remaining <= 0; }),
             eggs.end());
  for (const int code : ready) hatch(code);
}

void FarmModel::hatch(int code) {
  const auto* egg = catalogs_.eggs.byCode(code);
  std::uniform_int_distribution<int> draw(egg->drawLow, egg->drawHigh);
  // The position found for the draw indexes both the duck kinds and the collection book.
  const int position = egg->positionFor(draw(random_));
  const auto& kind = catalogs_.ducks.kinds[static_cast<std::size_t>(position)];
  ducks.push_back(SimDuck{&kind, kind.duckLevel, kind.nowexp, kind.fullfeed});
  discover(position);
}

void FarmModel::discover(int position) {
  auto& flag = collected[static_cast<std::size_t>(position)];
  if (flag) return;
  flag = true;
  // Positions 0 to 11 map straight to medals of list 1. Position 12 has none, so 13 to 18 shift
  // down by one to medals 12 to 17.
  if (position <= 11) countMedal(1, position, 1);
  if (position >= 13 && position <= 18) countMedal(1, position - 1, 1);
}

int FarmModel::drawExtra(int low, int highExclusive) {
  // An empty range gives low without using up a random number; 1 and 3 give 1 or 2.
  if (highExclusive <= low) return low;
  return std::uniform_int_distribution<int>(low, highExclusive - 1)(random_);
}

int FarmModel::collectHouse() {
  const double cap = rules::kHouseCap[static_cast<std::size_t>(houseLevel)];
  const int credited = static_cast<int>(std::min(std::max(houseCoin, 0.0), cap));
  // The flag is set from 90% of the cap, so it does not prove a loss: with a cap of 1000, 950
  // coins set it and are credited in full. It holds until the next collection.
  overflowed_ = houseCoin >= 0.9 * cap;  // near enough to full that a bigger house pays
  coinsLostToCap += static_cast<long long>(houseCoin - credited);
  money += credited;
  coinsCollected += credited;
  // Everything above the cap is dropped, as is a fraction of a coin: 1250.5 under a cap of 1000
  // credits 1000 and counts 250 as lost.
  houseCoin = 0;
  return credited;
}

bool FarmModel::houseOverflowed() const { return overflowed_; }

void FarmModel::feedOne(SimDuck& d) {
  const int portion = d.kind->feed / 6;
  while (d.fullfeed < d.kind->feed) {
    if (feed < d.kind->duckeat) {
      // One shortage per duck and call, however many portions are still missing.
      ++feedShortPortions;
      return;
    }
    feed -= d.kind->duckeat;
    // The last portion is cut off at the full mark but costs the whole duckeat.
    d.fullfeed = std::min<double>(d.fullfeed + portion, d.kind->feed);
    // At the ceiling a duck goes on eating but gains no experience.
    if (d.level >= rules::kLevelCeiling) continue;
    if (++d.exp == d.kind->maxexp) {
      d.exp = 0;
      ++d.level;
    }
  }
}

int FarmModel::feedDucks() {
  const int before = feed;
  // Sorting pointers leaves the ducks themselves in place. The order matters when feed runs short:
  // the ducks that return most per unit eat first.
  std::vector<SimDuck*> order;
  for (auto& d : ducks) order.push_back(&d);
  std::stable_sort(order.begin(), order.end(),
                   [](const SimDuck* a, const SimDuck* b) { return coinsPerFeed(*a->kind) > coinsPerFeed(*b->kind); });
  for (auto* d : order) feedOne(*d);
  // The result is feed spent, not a count of portions.
  return before - feed;
}

void FarmModel::harvestAndPick() {
  for (auto& p : plots) {
    if (p.produce == 0 || !p.ripe) continue;
    addItem(p.produce, 1 + p.extra);
    p = SimPlot{};
  }
  for (auto& t : trees) {
    if (!t.bearing) continue;
    addItem(t.kind->itemcode, 1 + t.extra);
    t.bearing = false;
    // A tree's first wait comes from time; every later one comes from timedata.
    t.remaining = t.kind->timedata;
  }
}

void FarmModel::convertProduceToFeed() {
  // The recipe has first call on the stock: 9 carrots and 10 peaches make two batches, 700 feed,
  // and leave 1 carrot.
  while (inventory[cat::codes::kCarrot] >= rules::kRecipeCarrots &&
         inventory[cat::codes::kPeach] >= rules::kRecipePeaches) {
    inventory[cat::codes::kCarrot] -= rules::kRecipeCarrots;
    inventory[cat::codes::kPeach] -= rules::kRecipePeaches;
    feed += rules::kRecipeFeed;
  }
  // Must be above 0, or the loop below would never end.
  const int take = catalogs_.feed.maxnum;
  for (;;) {
    int total = 0;
    for (int c = cat::codes::kFirstProduce; c <= cat::codes::kLastProduce; ++c) total += inventory[c];
    if (total < take) return;
    int still = take;
    for (int c = cat::codes::kFirstProduce; c <= cat::codes::kLastProduce && still > 0; ++c) {
      // Lower codes go first. With a batch of 5 and stocks of 3 and 4, it takes 3 and 2. The total
      // was checked beforehand, so a batch is never left half filled.
      const int used = std::min(still, inventory[c]);
      inventory[c] -= used;
      still -= used;
    }
    feed += catalogs_.feed.plusnum;
  }
}

// list counts from 1, index from 0. Reaching maxnum raises medalCount at once and only once, while
// the reward stays unpaid until claimed.
void FarmModel::countMedal(int list, int index, int units) {
  auto& m = medals[static_cast<std::size_t>(list - 1)][static_cast<std::size_t>(index)];
  m.nownum += units;
  if (!m.earned && m.nownum >= catalogs_.medals.at(list, index).maxnum) {
    m.earned = true;
    ++medalCount;
  }
}

void FarmModel::countItem(int code, int units) {
  namespace codes = cat::codes;
  if (contains(codes::kFarmThingFamily, code)) {
    for (int i = 0; i < 3; ++i) countMedal(3, i, units);
  }
  if (contains(codes::kGardenFamily, code)) {
    for (int i = 3; i < 6; ++i) countMedal(3, i, units);
  }
  if (code >= 14 && code <= 16) {
    // Each code owns three neighbouring medals: code 15 advances 3, 4 and 5.
    for (int i = 0; i < 3; ++i) countMedal(2, (code - 14) * 3 + i, units);
  }
  if (code >= codes::kFirstProduce && code <= codes::kLastProduce) {
    for (int i = 9; i < 12; ++i) countMedal(2, i, units);
  }
}

void FarmModel::addItem(int code, int units) {
  inventory[code] += units;
  countItem(code, units);
}

void FarmModel::applyReward(int kind, int amount) {
  switch (kind) {
    case cat::reward::kCoins: money += amount; break;
    case cat::reward::kGems: gem += amount; break;
    case cat::reward::kFeed: feed += amount; break;
    case cat::reward::kHouseUpgrade:
      // Level 7 is the last entry of the cap table, so a reward beyond it has no effect.
      if (houseLevel < 7) ++houseLevel;
      break;
    case cat::reward::kHerdPlace: ++herdSize; break;
    default: break;
  }
}

// Marks each reward as claimed when paying it, so repeated calls pay nothing twice. Rewards here
// cannot earn further medals, so one pass is enough.
void FarmModel::claimEverything() {
  for (std::size_t p = 0; p < collected.size(); ++p) {
    if (!collected[p] || collectionClaimed[p]) continue;
    collectionClaimed[p] = true;
    const auto& r = cat::kCollectionRewards[p];
    if (r.tag == cat::RewardTag::money) money += r.amount;
    if (r.tag == cat::RewardTag::gem) gem += r.amount;
  }
  for (int list = 1; list <= 3; ++list) {
    auto& states = medals[static_cast<std::size_t>(list - 1)];
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (!states[i].earned || states[i].claimed) continue;
      states[i].claimed = true;
      const auto& m = catalogs_.medals.at(list, static_cast<int>(i));
      applyReward(m.num1, m.reward1);
      applyReward(m.num2, m.reward2);
    }
  }
}

const cat::ShopEntry* FarmModel::shopEntry(int code) const {
  const auto it = shopByCode_.find(code);
  return it == shopByCode_.end() ? nullptr : it->second;
}

bool FarmModel::isUnlocked(const cat::ShopEntry& entry) const {
  if (!entry.lockMedal) return true;
  const auto& m = medals[static_cast<std::size_t>(entry.lockMedal->list - 1)]
                        [static_cast<std::size_t>(entry.lockMedal->index)];
  // Earning the medal is not enough: the item opens only once claimEverything has paid it out.
  return m.earned && m.claimed;
}

int FarmModel::priceOf(int code) const {
  const auto* s = shopEntry(code);
  // An unknown code costs 0 and so looks affordable; buyItems is what refuses it.
  return s == nullptr ? 0 : s->itemprice;
}

bool FarmModel::buyItems(int code, int count) {
  const auto* s = shopEntry(code);
  if (s == nullptr || !isUnlocked(*s)) return false;
  int& purse = s->currency == cat::Currency::Coin ? money : gem;
  const int total = s->itemprice * count;
  if (purse < total) return false;
  purse -= total;
  // Trees are planted and decorations placed at once, so both count toward medals without entering
  // the inventory. Everything else is stored by addItem, which does the counting itself.
  if (s->playeritem == cat::category::kFruitTree) {
    const auto* kind = catalogs_.trees.byCode(code);
    for (int i = 0; i < count; ++i) trees.push_back(SimTree{kind, kind->time, false, 0});
    countItem(code, count);
  } else if (s->playeritem == cat::category::kSmallItem || s->playeritem == cat::category::kBigItem ||
             s->playeritem == cat::category::kRoad) {
    countItem(code, count);  // placed on the field at once
  } else {
    addItem(code, count);
  }
  return true;
}

bool FarmModel::tryHouseUpgrade() {
  if (houseLevel >= 7) return false;
  const int price = rules::kHousePrice[static_cast<std::size_t>(houseLevel)];
  if (money < price) return false;
  money -= price;
  ++houseLevel;
  return true;
}

bool FarmModel::tryIslandUpgrade() {
  if (islandLevel >= 5) return false;
  const auto step = static_cast<std::size_t>(islandLevel - 1);
  // Medals are a gate and are not spent; only coins are deducted.
  if (medalCount < rules::kIslandMedals[step] || money < rules::kIslandPrice[step]) return false;
  money -= rules::kIslandPrice[step];
  ++islandLevel;
  return true;
}

bool FarmModel::tryPermit() {
  if (herdSize >= rules::kLastPermitHerd) return false;
  // A herd of 5 pays entry 4, 500 coins. The limit above stops at a herd of 15, the last entry.
  const int price = rules::kPermitPrice[static_cast<std::size_t>(herdSize - 1)];
  if (money < price) return false;
  money -= price;
  ++herdSize;
  return true;
}

void FarmModel::placeEgg(int code) {
  // The stock is not checked, so the caller must hold an egg or the count goes negative.
  --inventory[code];
  eggs.push_back(SimEgg{code, static_cast<double>(catalogs_.eggs.byCode(code)->eggSpawnTimeData)});
}

void FarmModel::plant(int plot, int produce) {
  const auto& crop = catalogs_.crops.byProduce(produce);
  --inventory[crop.seed];
  // Overwrites whatever stands on the plot, so callers pass empty ones, with the seed already
  // bought.
  plots[static_cast<std::size_t>(plot)] =
      SimPlot{produce, static_cast<double>(cat::growingSeconds(crop.croptime)), false, 0};
}

void FarmModel::sellWeakestDuck() {
  if (ducks.empty()) return;
  // Uses the same comparison as buyEggs, so the duck judged there is the one sold here.
  const auto weakest = std::min_element(ducks.begin(), ducks.end(), [](const SimDuck& a, const SimDuck& b) {
    return a.kind->duckGold_h < b.kind->duckGold_h;
  });
  money += weakest->kind->duckprice;
  ducks.erase(weakest);
}

double FarmModel::expectedRateOfEgg(int code) const {
  const auto* egg = catalogs_.eggs.byCode(code);
  const double draws = egg->drawHigh - egg->drawLow + 1;
  double rate = 0;
  for (const auto& cell : egg->odds) {
    // Weights each kind by its share of the draws: 80 of 100 at 100 an hour and 20 at 300 give 80
    // + 60 = 140.
    rate += (cell.high - cell.low + 1) / draws *
            catalogs_.ducks.kinds[static_cast<std::size_t>(cell.position)].duckGold_h;
  }
  return rate;
}

}  // namespace balance
