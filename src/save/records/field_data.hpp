#pragma once
// What the field keeps besides ducks and eggs: each placed decoration, big item or road piece,
// each growing crop with the growing seconds it has behind it, each fruit tree with its
// countdown seconds behind it, and the two movable buildings.
#include <cstdint>

#include "engine/core/vec.hpp"

namespace game {

struct itemdata {
  std::int32_t itemcode = 0;
  engine::Vec3 itempos{};
  engine::Vec3 itemangle{};

  template <class V>
  void fields(V& v) {
    v("itemcode", itemcode);
    v("itempos", itempos);
    v("itemangle", itemangle);
  }
  friend bool operator==(const itemdata&, const itemdata&) = default;
};

struct cropdata {
  std::int32_t itemcode = 0;
  std::int32_t time = 0;  // growing seconds already behind it
  engine::Vec3 croppos{};

  template <class V>
  void fields(V& v) {
    v("itemcode", itemcode);
    v("time", time);
    v("croppos", croppos);
  }
  friend bool operator==(const cropdata&, const cropdata&) = default;
};

struct treedata {
  std::int32_t itemcode = 0;
  std::int32_t time = 0;  // countdown seconds already behind it
  engine::Vec3 treepos{};

  template <class V>
  void fields(V& v) {
    v("itemcode", itemcode);
    v("time", time);
    v("treepos", treepos);
  }
  friend bool operator==(const treedata&, const treedata&) = default;
};

struct buildingdata {
  engine::Vec3 buildingpos{};
  engine::Vec3 buildingangle{};
  std::int32_t buildingLevel = 0;  // the house appearance level in the shop's record, else 0

  template <class V>
  void fields(V& v) {
    v("buildingpos", buildingpos);
    v("buildingangle", buildingangle);
    v("buildingLevel", buildingLevel);
  }
  friend bool operator==(const buildingdata&, const buildingdata&) = default;
};

// The growing seconds behind a countdown, as the records keep them: the difference in 32-bit
// float, cut toward zero (and held inside the integer range).
std::int32_t elapsedSeconds(float full, float remaining);

}  // namespace game
