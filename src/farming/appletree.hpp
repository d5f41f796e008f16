#pragma once
// A fruit tree on the field. While bare it counts down; when the countdown runs out its three
// fruits show and it fixes how many extra units the next pick gives. A tap on a bearing tree
// picks it (the dispatcher puts the fruit into the inventory, then calls appleX, which clears
// the fruit and starts the countdown again); a tap on a bare tree opens the shared tree timer
// panel over it.
//
// `timedata` and `time` are what the field records keep: the elapsed time is timedata − time; a
// restored tree takes the template's time and has the time away and the elapsed time taken off.
#include <cstdint>

#include "common/tap_targets.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "farming/time_split.hpp"

namespace engine {
class GameObject;
class Sound;
class SpriteRenderer;
}  // namespace engine

namespace game {

class HarvestFeedback;
class dragcollision;

// Panel parts 1 and 2 this far above the tree, the label a little higher.
inline constexpr float kTreePanelLift = 3.0f;
inline constexpr float kTreeLabelLift = 3.15f;

class appletree : public engine::Component, public TreeTap, public ReturnsToInventory {
 public:
  bool applegrowOX = false;                   // the fruit is on the tree
  engine::GameObject* apple1 = nullptr;
  engine::GameObject* apple2 = nullptr;
  engine::GameObject* apple3 = nullptr;
  engine::GameObject* apple1model = nullptr;  // the fruit's icon object, handed to the inventory
  engine::GameObject* minitree = nullptr;     // the tree's own icon object (its item record)
  engine::Vec3 apple1position{};
  engine::Vec3 apple2position{};
  std::int32_t itemcode = 0;                  // the fruit's item code
  std::int32_t randomnum = 0;                 // extra units of the next pick
  std::int32_t randomnum1 = 0;                // inclusive
  std::int32_t randomnum2 = 0;                // exclusive
  float timedata = 0;                         // the full countdown
  float time = 0;                             // remaining seconds until the fruit shows
  std::int32_t childNum = 0;                  // children 1..childNum-1 draw at the tree's order
  engine::GameObject* treeUI = nullptr;       // the shared tree timer panel
  std::int32_t hour = 0, minute = 0, second = 0;
  bool UIbool = false;                        // the timer panel shows this tree's time
  engine::SpriteRenderer* renderer = nullptr;
  std::int32_t layernumber = 0;
  engine::GameObject* drag = nullptr;         // the camera drag controller
  engine::Sound* treesound = nullptr;         // played when the panel opens

  // Our own wiring: the pick's sound and burst, and the notice when the inventory is full.
  HarvestFeedback* feedback = nullptr;

  void start() override;
  void update(float dt) override;

  void applegrow(float dt);
  void treeUItime();
  void layernum();
  void UIdef() override;
  void appleX() override;

  bool bearing() const override { return applegrowOX; }
  void setUIbool(bool shown) override { UIbool = shown; }
  std::int32_t fruitcode() const override { return itemcode; }
  std::int32_t extraunits() const override { return randomnum; }
  engine::GameObject* fruiticon() const override { return apple1model; }
  void picked() override;
  void harvestRefused() override;
  // Edit mode takes a tree back into the inventory as its own icon.
  engine::GameObject* inventoryIcon() const override { return minitree; }

 private:
  void showRoom();  // a held tree turns red where it has no room, as other held objects do

  TimeLabelBuffer label_{};
  dragcollision* footprint_ = nullptr;
  bool tinted_ = false;
};

}  // namespace game
