#pragma once
// The medal detail pane of the achievement window. Besides showing the chosen medal it keeps
// the claim queues and the house-step flags, because an earned medal must leave its token and
// its house step somewhere even while the window has never been opened. Claiming pays the
// chosen medal's two rewards and shows one reward page per reward, one after the other.
#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Image;
class Sound;
class Text;
}  // namespace engine

namespace game::catalog {
struct ItemCatalog;
}

namespace game {

struct FarmState;
class Gem;
class HouseUpEffect;
class animalnumup;
class feeding;
class house;
class medal;
class money;

class left : public engine::Component {
 public:
  static constexpr std::int32_t kRewardToken = 1;

  std::queue<std::int32_t> rewardQ;      // one token (1) per earned, unclaimed medal
  std::queue<std::int32_t> rewardPageQ;  // reward kinds whose pages are still to be shown
  bool has8HouseUpgrade = false;         // the 8-medal house step has been granted
  bool has20HouseUpgrade = false;        // the 20-medal house step has been granted
  bool isHouseUpgrade = false;           // a house step waits for the next claim
  std::string name, condition;           // of the selected medal
  std::string reward1txt, rewrad2txt;    // held, not used
  bool istrue = false, rewardcheck = false;
  std::int32_t percentage = 0;           // held, not used
  std::string medalImg;                  // the selected medal's picture
  medal* chooseMedal = nullptr;
  engine::GameObject* cropList = nullptr;  // held, not used
  engine::GameObject* itemList = nullptr;  // held, not used
  game::house* house = nullptr;
  animalnumup* animalup = nullptr;
  engine::GameObject* rewardNotice = nullptr;     // the red dot on the HUD button
  engine::GameObject* rewardPageFolder = nullptr;
  const catalog::ItemCatalog* itemDataList = nullptr;  // the pictures of the unlock icons
  money* moneyobj = nullptr;
  Gem* gemobj = nullptr;
  feeding* feedobj = nullptr;
  engine::Sound* goodSound = nullptr;
  std::int32_t num1 = 0, num2 = 0, reward1 = 0, reward2 = 0;
  std::vector<std::int32_t> codelist;

  // Our own wiring. The amount that goes with each queued page: a coin page shows the amount
  // of the very slot that queued it, even when both slots pay coins.
  std::queue<std::int32_t> rewardPageAmounts;
  FarmState* farm = nullptr;
  HouseUpEffect* houseShow = nullptr;
  // The pane's widgets.
  engine::Text* nameText = nullptr;
  engine::Image* picture = nullptr;
  engine::Image* badgeImage = nullptr;  // the rosette behind the picture
  engine::GameObject* cover = nullptr;  // over the picture while the medal is not earned
  engine::Text* conditionText = nullptr;
  engine::Text* claimText = nullptr;
  engine::Text* reward1Text = nullptr;
  engine::Text* reward2Text = nullptr;
  engine::Text* progressText = nullptr;
  // The six reward pages and their lines.
  engine::GameObject* coinPage = nullptr;
  engine::GameObject* gemPage = nullptr;
  engine::GameObject* feedPage = nullptr;
  engine::GameObject* unlockPage = nullptr;
  engine::GameObject* housePage = nullptr;
  engine::GameObject* herdPage = nullptr;
  engine::Text* coinLine = nullptr;
  engine::Text* gemLine = nullptr;
  engine::Text* feedLine = nullptr;
  engine::Text* houseLine = nullptr;
  engine::Text* herdLine = nullptr;
  engine::GameObject* iconTemplate = nullptr;  // one unlock icon, never shown itself
  engine::GameObject* iconRow = nullptr;
  // Told after every claim, so the lists' markers follow what is left to claim.
  std::vector<engine::GameObject*> medalLists;

  void Clickreward();
  void rewardPageOn();
  void rewardPageOn(engine::GameObject& page);
  void coinReward(std::int32_t amount);
  void gemReward(std::int32_t amount);
  void feedReward(std::int32_t amount);
  void houseUpReward();
  void duckNumUpReward();
  void cropLockReward(const std::vector<std::int32_t>& codes);
  void itemLockReward(const std::vector<std::int32_t>& codes);
  void coinRewardPage(std::int32_t amount);
  void gemRewardPage(std::int32_t amount);
  void feedRewardPage(std::int32_t amount);
  void cropLockPage(const std::vector<std::int32_t>& codes);
  void itemLockPage(const std::vector<std::int32_t>& codes);
  void houseUpRewardPage();
  void duckNumUpRewardPage();
  void changeImg();
  void changeNownum(const std::string& maxnum, const std::string& nownum);
  void changeRewardText(const std::string& text1, const std::string& text2);
  void removeData();
  void medalCountHouseUp();

  // ClickMedal's copy of a medal into the pane.
  void showMedal(medal& chosen);
  // Each list's new-medal marker shown exactly while the list holds an earned, unclaimed medal.
  void refreshListNotices();

 private:
  void claimSlot(std::int32_t kind, std::int32_t amount);
  void fillUnlockIcons(const std::vector<std::int32_t>& codes);
};

}  // namespace game
