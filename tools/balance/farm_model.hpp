#pragma once
// A farm reduced to its economy: the wallet, the coin house, ducks and their food, eggs,
// planted crops, fruit trees, medals and the collection book. Time moves in whole steps; the
// rules are the game's, the numbers come from the catalogues.
#include "catalog/catalogs.hpp"

#include <array>
#include <map>
#include <random>
#include <vector>

namespace balance {

namespace cat = game::catalog;

struct SimDuck {
  const cat::DuckKind* kind;
  int level;
  int exp;
  double fullfeed;
};

struct SimEgg {
  int code;
  double remaining;
};

struct SimPlot {
  int produce = 0;  // 0: empty watered ground
  double remaining = 0;
  bool ripe = false;
  int extra = 0;
};

struct SimTree {
  const cat::TreeKind* kind;
  double remaining;
  bool bearing;
  int extra;
};

struct MedalState {
  int nownum = 0;
  bool earned = false;
  bool claimed = false;
};

class FarmModel {
 public:
  FarmModel(const cat::Catalogs& catalogs, unsigned seed);

  // Ducks pay into the house, crops and trees count down. Eggs count down only while playing.
  void advance(double seconds, bool playing);

  int collectHouse();            // returns the coins credited
  bool houseOverflowed() const;  // the last collection lost coins above the cap
  int feedDucks();               // feeds every duck up to full, best payers first; portions given
  void harvestAndPick();
  void convertProduceToFeed();
  void claimEverything();

  bool buyItems(int code, int count);  // pays at the shop's price; false when unaffordable or locked
  bool tryHouseUpgrade();
  bool tryIslandUpgrade();
  bool tryPermit();
  void placeEgg(int code);
  void plant(int plot, int produce);
  void sellWeakestDuck();

  const cat::Catalogs& catalogs() const { return catalogs_; }
  const cat::ShopEntry* shopEntry(int code) const;
  bool isUnlocked(const cat::ShopEntry& entry) const;
  int priceOf(int code) const;
  double expectedRateOfEgg(int code) const;

  int money = 0, gem = 0, feed = 0;
  int houseLevel = 0;
  double houseCoin = 0;
  int herdSize = 0;
  int islandLevel = 1;
  int medalCount = 0;
  std::vector<SimDuck> ducks;
  std::vector<SimEgg> eggs;
  std::vector<SimPlot> plots;
  std::vector<SimTree> trees;
  std::map<int, int> inventory;
  std::array<std::vector<MedalState>, 3> medals;
  std::array<bool, 20> collected{};
  std::array<bool, 20> collectionClaimed{};
  long long coinsLostToCap = 0;
  long long coinsCollected = 0;
  long long feedShortPortions = 0;  // portions a duck wanted but the feed ran out

 private:
  void produce(double seconds);
  void growCrops(double seconds);
  void growTrees(double seconds);
  void hatchReadyEggs(double seconds);
  void hatch(int code);
  void discover(int position);
  void countItem(int code, int units);
  void countMedal(int list, int index, int units);
  void addItem(int code, int units);
  void applyReward(int kind, int amount);
  int drawExtra(int low, int highExclusive);
  void feedOne(SimDuck& duck);

  const cat::Catalogs& catalogs_;
  std::map<int, const cat::ShopEntry*> shopByCode_;
  std::mt19937 random_;
  bool overflowed_ = false;
};

}  // namespace balance
