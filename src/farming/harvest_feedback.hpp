#pragma once
// What the player sees and hears around a harvest: a cheerful sound and a small burst where the
// crop or tree stands when the produce went in, and a short notice (with the refusal sound) when
// the inventory had no room, so a full bag never looks like a tap that did nothing.
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class HarvestFeedback : public engine::Component {
 public:
  static constexpr float kNoticeSeconds = 2.0f;
  static constexpr float kBurstLift = 0.6f;  // the burst blooms around the plant, not its root

  engine::Sound* harvestSound = nullptr;
  engine::Sound* fullSound = nullptr;
  engine::GameObject* burst = nullptr;   // a burst effect (its animator's trigger "trigger")
  engine::GameObject* notice = nullptr;  // the inventory-full notice

  void harvested(engine::Vec3 at);
  void inventoryFull();
  void hideNotice();
};

struct HarvestFeedbackParts {
  engine::GameObject* fieldRoot = nullptr;  // the burst goes here
  engine::GameObject* pageCanvas = nullptr; // the notice goes here
};

HarvestFeedback& buildHarvestFeedback(engine::GameObject& holder, const HarvestFeedbackParts& parts);

}  // namespace game
