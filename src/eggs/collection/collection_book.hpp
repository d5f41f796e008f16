#pragma once
// The collection book: a stamp per duck kind in two series (basic, café), each of two pages
// (the twelve basic kinds and the secret kind; the six café kinds and the pudding kind). A stamp
// shows its kind on the detail area — or "???" and a silhouette while it is not obtained — and
// an obtained kind pays its one-time reward through the claim button.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/backend.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Image;
class Sound;
class Text;
}  // namespace engine

namespace game {

struct FarmState;
class CafeBtnDirect;
class Gem;
class InventoryChoice;
class ItemAdder;
class butondirect;
class money;

enum class DuckSeries : std::int32_t { Basic = 0, Cafe = 1 };

// The detail area's widgets, shared by every stamp button.
struct CollectionDetail {
  engine::Text* ducknum_t = nullptr;
  engine::Text* duckcoin_t = nullptr;
  engine::Text* duckname_t = nullptr;
  engine::Image* main = nullptr;
  engine::Image* reward = nullptr;       // the reward icon
  engine::Text* rewardAmount = nullptr;  // "x…" beside it
  engine::GameObject* rewardtext = nullptr;  // the "received" marker
};

// Keeps the detail widgets alive with the page they are on.
class CollectionDetailHolder : public engine::Component {
 public:
  CollectionDetail detail;
};

class rewardbutton;

class buttonscript : public engine::Component {
 public:
  bool duck = false;
  std::int32_t ducknumber = 0;
  std::int32_t rewardnum = 0;
  std::string main_m;
  std::string reward_m;
  std::string ducknum;
  std::string duckcoin;
  std::string duckname;
  const CollectionDetail* detail = nullptr;
  engine::Image* face = nullptr;        // the kind's picture on the stamp
  engine::Image* stpButton = nullptr;   // the stamp mark
  bool rewardcheck = false;
  rewardbutton* claim = nullptr;
  engine::Color clear;
  engine::Sound* clickAudio = nullptr;

  void truedef();
  void falsedef();
  void Clickdef();
};

class rewardbutton : public engine::Component {
 public:
  enum class RewardTag : std::int32_t { money = 0, gem = 1, chickMedicine = 2 };
  // The inventory's stack cap: a kind joins its one stack up to this many units.
  static constexpr std::int32_t kStackCap = 10000;

  butondirect* buttonforder = nullptr;
  CafeBtnDirect* cafeBtnFolder = nullptr;
  engine::GameObject* rewardtext = nullptr;
  game::money* coins = nullptr;
  Gem* gem = nullptr;
  ItemAdder* ray = nullptr;
  const InventoryChoice* inventory = nullptr;   // its slots tell whether all n potions fit
  engine::GameObject* chickmedicine = nullptr;  // the potion's inventory icon
  std::int32_t potionCode = 0;
  std::int32_t potionCategory = 0;
  engine::GameObject* invenfull = nullptr;
  std::int32_t ducknum = 0;
  engine::Sound* rewardAudio = nullptr;

  void rewardClick();
  void basicReward(std::int32_t p, std::int32_t n, RewardTag tag);
  void cafeReward(std::int32_t p, std::int32_t n, RewardTag tag);

 private:
  void pay(buttonscript& button, bool obtained, std::int32_t n, RewardTag tag);
  bool roomForPotions(std::int32_t n) const;
};

class CollectionMenu : public engine::Component {
 public:
  engine::Sound* bookAudio = nullptr;
  engine::GameObject* basicStampFol = nullptr;   // the basic series' first page
  engine::GameObject* secretStamp = nullptr;
  engine::GameObject* secretBackground = nullptr;
  engine::GameObject* cafeBackground = nullptr;
  engine::GameObject* cafeStampFol = nullptr;    // the café series' first page
  engine::GameObject* puddingBackground = nullptr;
  engine::GameObject* puddingStamp = nullptr;
  engine::GameObject* basicTabMark = nullptr;    // the chosen tab's look
  engine::GameObject* cafeTabMark = nullptr;
  FarmState* state = nullptr;                    // `series` lives there

  DuckSeries series() const;
  void initCollection();
  void basicMenu();
  void cafeMenu();
};

class CollectionPage : public engine::Component {
 public:
  const CollectionDetail* detail = nullptr;
  engine::GameObject* rewardCheck = nullptr;     // the claim button
  engine::GameObject* buttonFolder = nullptr;
  engine::GameObject* secretBack = nullptr;
  engine::GameObject* secretStamp = nullptr;
  engine::GameObject* cafeFolder = nullptr;
  engine::GameObject* cafeBack = nullptr;
  engine::GameObject* puddingBack = nullptr;
  engine::GameObject* puddingStamp = nullptr;
  engine::Sound* pageAudio = nullptr;
  CollectionMenu* menu = nullptr;

  void initCollection();
  void pagePlus();
  void pageMinus();
  void startCollection();
  void startSecret();
  void newCafeDuck();
  void newPuddingDuck();
};

class collectionX : public engine::Component {
 public:
  static constexpr float kCloseDelay = 0.1f;
  engine::GameObject* collection = nullptr;
  engine::Sound* XAudio = nullptr;
  void invokeClickX();
  void ClickX();
};

}  // namespace game
