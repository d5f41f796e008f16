#pragma once
// Starts the three offers' adverts once the farm is up: the house offer, the potion offer, the
// gem offer, in that order. The house offer decides here whether it is open this run, after the
// save keeper has restored the house (its start comes first).
#include "engine/scene/component.hpp"

namespace game {

class AdChickPotion;
class AdGemReward;
class AdHouseBonus;

class AdsStart : public engine::Component {
 public:
  AdHouseBonus* houseAd = nullptr;
  AdChickPotion* potionAd = nullptr;
  AdGemReward* gemAd = nullptr;

  void start() override;
};

}  // namespace game
