#pragma once
// The collection book: one stamp entry per duck kind, in catalogue position order, each with
// its one-time reward. Positions 0-12 form the basic series (12 the secret kind), 13-19 the
// café series (19 the pudding kind).
#include "catalog/json_entry.hpp"

#include <array>
#include <string>
#include <vector>

namespace game::catalog {

enum class RewardTag { money = 0, gem = 1, chickMedicine = 2 };

struct CollectionReward {
  RewardTag tag;
  int amount;
};

// The one-time reward of every kind, by catalogue position: a rule of the book, not content.
inline constexpr std::array<CollectionReward, 20> kCollectionRewards = {{
    {RewardTag::money, 500},  {RewardTag::money, 800},  {RewardTag::money, 1200},
    {RewardTag::money, 2000}, {RewardTag::money, 2500}, {RewardTag::chickMedicine, 3},
    {RewardTag::money, 3000}, {RewardTag::money, 4000}, {RewardTag::gem, 10},
    {RewardTag::money, 4500}, {RewardTag::money, 5000}, {RewardTag::gem, 15},
    {RewardTag::gem, 25},     {RewardTag::money, 5000}, {RewardTag::money, 6000},
    {RewardTag::gem, 8},      {RewardTag::money, 8000}, {RewardTag::money, 10000},
    {RewardTag::gem, 15},     {RewardTag::gem, 30},
}};

struct CollectionEntry {
  int ducknumber = 0;  // catalogue position
  bool cafeSeries = false;
  std::string ducknum;   // number label
  std::string duckname;
  std::string duckcoin;  // coin line
  RewardTag rewardTag = RewardTag::money;
  int rewardnum = 0;
  std::string rewardPicture;  // reward_m
  std::string mainPicture;    // main_m
};

struct CollectionCatalog {
  Rgba clear;  // tint of an unobtained stamp and picture
  std::vector<CollectionEntry> entries;
};

inline constexpr const char* kCollectionFile = "collection.json";

CollectionCatalog loadCollectionCatalog(const nlohmann::json& document);

}  // namespace game::catalog
