#pragma once
// The scene-wide objects every crop and tree refers to: the two shared timer panels, the camera
// drag controller, the item catalogue (for the produce, fruit and tree icons) and the harvest
// feedback. The templates read them when a copy is made, so the scene builder can fill them in
// after the templates exist.
namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class HarvestFeedback;

struct FarmingLinks {
  engine::GameObject* cropPanel = nullptr;     // carries the cropUI
  engine::GameObject* treePanel = nullptr;     // carries the treeUI
  engine::GameObject* drag = nullptr;          // the camera drag controller, if there is one
  engine::GameObject* itemdatalist = nullptr;  // the item catalogue: code c at position c - 1
  engine::Sound* treesound = nullptr;          // a tree's panel opening
  HarvestFeedback* feedback = nullptr;         // sound, burst and the inventory-full notice
};

}  // namespace game
