#pragma once
// What a duck hands to the one shared duck panel when it is tapped, and to the panel's backdrop.
// The panel and the backdrop implement these on their own components; the duck finds them on
// the objects it was wired to.
#include <cstdint>
#include <string_view>

#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
}

namespace game {

class duck;

// The duck's values as the panel copies them when it opens.
struct DuckPanelCard {
  engine::GameObject* duck = nullptr;
  float fullfeed = 0;         // becomes the panel's running food time
  std::int32_t feed = 0;      // food capacity: the panel's and its gauge's maximum
  std::int32_t duckGold_h = 0;
  std::string_view duckname;
  std::int32_t duckLevel = 0;
  std::int32_t duckprice = 0;
  std::int32_t duckeat = 0;
  std::int32_t duckcode = 0;
  engine::Vec3 position{};
};

class DuckPanelPort {
 public:
  virtual ~DuckPanelPort() = default;
  // Copies the card and writes the panel's labels.
  virtual void showDuck(const DuckPanelCard& card) = 0;
  // The duck's index among the members of the field duck collection.
  virtual void showDuckIndex(std::int32_t mynum) = 0;
  // Copies the experience values and sets the experience gauge.
  virtual void showExperience(std::int32_t maxexp, std::int32_t nowexp) = 0;
};

class DuckBackdropPort {
 public:
  virtual ~DuckBackdropPort() = default;
  // The duck whose panel the backdrop closes; closing lets that duck walk again.
  virtual void belongTo(duck& shown) = 0;
};

}  // namespace game
