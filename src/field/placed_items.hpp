#pragma once
// What the player places on the field from the inventory: small decorations (`itemminiprefab`),
// big decorations (`bigitem`) and road pieces (`road`). Each knows the inventory icon of its
// kind, so edit mode can put it back as one unit, and gives its picture the draw order of where
// it stands when it starts.
#include <cstdint>
#include <string>

#include "common/tap_targets.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A small decoration.
class itemminiprefab : public engine::Component, public ReturnsToInventory {
 public:
  engine::GameObject* mini = nullptr;      // its inventory icon object
  engine::PrefabPtr item;                  // scene data, unused by the game
  engine::GameObject* itemParent = nullptr;
  std::string ItemName;
  engine::SpriteRenderer* renderer = nullptr;  // the picture, child 1
  int layernumber = 0;

  void start() override;
  // Applies the kept order to the picture again.
  void layernum();
  engine::GameObject* inventoryIcon() const override { return mini; }
};

// A big decoration: its order comes from the marker at its base.
class bigitem : public engine::Component, public ReturnsToInventory {
 public:
  engine::GameObject* Icon = nullptr;      // its inventory icon object
  engine::PrefabPtr itemprefab;            // scene data, unused by the game
  engine::GameObject* itemparent = nullptr;
  std::int32_t itemcode = 0;
  std::int32_t playeritem = 0;
  engine::GameObject* sorting = nullptr;   // base marker, child 0
  engine::SpriteRenderer* render = nullptr;  // the picture, child 1
  int layernumber = 0;

  void start() override;
  void layernum();
  engine::GameObject* inventoryIcon() const override { return Icon; }
};

// A road piece: always drawn flat on the ground, just above the tiles.
class road : public engine::Component, public ReturnsToInventory {
 public:
  engine::SpriteRenderer* render = nullptr;  // the picture, child 1
  engine::GameObject* mini = nullptr;        // its inventory icon object

  void start() override;
  engine::GameObject* inventoryIcon() const override { return mini; }
};

}  // namespace game
