#pragma once
// Builds the achievement window on top of the medal lists: the HUD button with its red dot, the
// window with its three medal pages, page buttons, medal-count gauge and detail pane, the six
// reward pages and the first-visit guide. Each medal is given its cell in the window (picture,
// mask, percentage); the medals themselves stay where the counting core made them.
#include <array>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct FarmState;
class MedalListManager;
class NoticeCheck;
class achiveGo;
class achiveX;
class left;
class medal;

namespace catalog {
struct ItemCatalog;
struct MedalCatalog;
}  // namespace catalog

struct AchieveParts {
  engine::GameObject* hud = nullptr;
  engine::GameObject* pageCanvas = nullptr;
  std::array<engine::GameObject*, 3> lists{};  // medallist, medallist2, medallist3
  game::left* pane = nullptr;
  const catalog::MedalCatalog* medals = nullptr;
  const catalog::ItemCatalog* items = nullptr;
  FarmState* farm = nullptr;
};

struct AchieveWindow {
  achiveGo* go = nullptr;
  engine::GameObject* hudButton = nullptr;  // "achiveButton"
  engine::GameObject* notice = nullptr;     // the red dot on it
  engine::GameObject* window = nullptr;     // "achive": the whole window
  achiveX* close = nullptr;
  MedalListManager* pages = nullptr;
  NoticeCheck* noticeCheck = nullptr;
  engine::GameObject* guide = nullptr;
  engine::GameObject* claimButton = nullptr;
  std::array<std::vector<engine::GameObject*>, 3> cells;  // by list, the medals' cells
  std::array<engine::GameObject*, 6> rewardPages{};       // coin, gem, feed, unlock, house, herd
};

AchieveWindow buildAchieveWindow(const AchieveParts& parts);

// The medal picture the window shows for list `list` (0 to 2), position `index`.
const char* medalBadgeOf(int list, int index);

}  // namespace game
