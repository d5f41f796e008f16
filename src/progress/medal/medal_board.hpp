#pragma once
// The three medal lists (18, 12 and 6 medals) and the detail pane that keeps their claim queue,
// built hidden so that counting works from the first item the player picks up; the achievement
// window shows them later. The scene fills each medal's name, target and rewards from content.
#include <array>
#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct FarmState;
class left;
class medal;

struct MedalBoard {
  static constexpr std::array<std::size_t, 3> kListSizes{18, 12, 6};

  engine::GameObject* root = nullptr;               // hidden holder of everything below
  game::left* pane = nullptr;                       // the detail pane with the claim queue
  std::array<engine::GameObject*, 3> lists{};       // medallist, medallist2, medallist3
  std::array<engine::GameObject*, 3> notices{};     // each list's new-medal marker
  std::array<std::vector<medal*>, 3> medals;        // by list, in child order
};

MedalBoard buildMedalBoard(engine::GameObject& parent, FarmState& farm);

}  // namespace game
