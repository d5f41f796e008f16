#pragma once
// An egg lying on the field. It counts its hatch delay down each frame while the game runs;
// a tap while it waits opens the shared timer bubble over it, and once the delay is over it
// turns ready (tag "duckEggHatch", its wobbling look) and waits for the tap that hatches it.
#include <cstdint>

#include "common/tap_targets.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DuckEggUI : public engine::Component, public EggTap {
 public:
  static constexpr const char* kWaitingTag = "duckEgg";
  static constexpr const char* kReadyTag = "duckEggHatch";

  engine::GameObject* eggUI = nullptr;  // the shared timer bubble (carries DuckEggUIQuit)
  engine::GameObject* drag = nullptr;   // the camera-drag handler
  bool isEggTrue = true;                // cleared when the egg is ready
  bool isUItrue = false;                // the bubble is open for this egg
  std::int32_t eggSpawnTimeData = 0;    // hatch delay, seconds
  float eggSpawnTime = 0;               // seconds left

  void awake() override;
  void start() override;
  void update(float dt) override;

  void eggUITrue() override;
  std::int32_t eggcode() const override;
  void changeMoveInt(int n);
};

// The timer bubble, one for every egg on the field: it shows the seconds left of the egg it
// was last opened for, and follows that egg on the screen while the camera moves.
class DuckEggUIQuit : public engine::Component {
 public:
  static constexpr float kBubbleLift = 1.3f;  // the bubble's tail, world units above the egg's foot

  engine::Ref<engine::GameObject> eggOBJ;  // the egg the bubble belongs to
  engine::GameObject* drag = nullptr;
  engine::Text* countdown = nullptr;       // the seconds left

  void Click();
  // Follows its egg each frame, and goes when the egg has hatched under it.
  void update(float dt) override;

  // Where the bubble stands over `egg`, in canvas units; false when no camera shows the field.
  bool placeOver(const engine::GameObject& egg);
};

}  // namespace game
