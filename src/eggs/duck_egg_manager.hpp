#pragma once
// Hatching: a ready egg tapped on the field becomes a duck drawn from its kind's odds table,
// with a burst that tells whether the kind is new, and two seconds later the stamp check. Each
// hatch keeps its own two-second timer, so two eggs hatched close together are both checked.
#include <cstdint>

#include "catalog/egg_catalog.hpp"
#include "common/tap_targets.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/sequence.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class StampCheck;

class DuckEggManager : public engine::Component, public EggHatcher {
 public:
  static constexpr float kStampDelay = 2.0f;
  static constexpr float kBurstShift = 0.1f;
  static constexpr std::int32_t kTutorialPosition = 1;

  engine::GameObject* duckFolder = nullptr;    // the duck catalogue
  engine::GameObject* duckCollect = nullptr;   // the field duck collection
  engine::GameObject* failEffect = nullptr;    // burst for a kind already obtained
  engine::GameObject* goodEffect = nullptr;    // burst for a new kind
  engine::GameObject* secretEffect = nullptr;
  engine::GameObject* puddingEffect = nullptr;
  engine::Sound* effectAudio = nullptr;        // with every burst

  // Our own wiring: the odds tables of the egg kinds, and the stamp check that holds the
  // collection's flags, the two announcement pages, the discovery medals and the new-kind sound.
  const catalog::EggCatalog* eggs = nullptr;
  StampCheck* stamps = nullptr;

  // Hatches an egg of item code `code` at `position`; false (and nothing happens) when the code
  // has no odds table, so the dispatcher leaves that egg where it lies.
  bool runDuckEgg(std::int32_t code, engine::Vec3 position) override;
  void tutorialDuckEgg(engine::Vec3 position);

  void normalDuckEgg(engine::Vec3 position);
  void silverDuckEgg(engine::Vec3 position);
  void goldDuckEgg(engine::Vec3 position);
  void mysteryDuckEgg(engine::Vec3 position);
  void coffeeDuckEgg(engine::Vec3 position);
  void latteDuckEgg(engine::Vec3 position);
  void puddingDuckEgg(engine::Vec3 position);

  void startDuckEgg(std::int32_t p, engine::Vec3 point);
  void spawnDuck(std::int32_t p, engine::Vec3 point);
  void effectOn(std::int32_t p, engine::Vec3 point);
  engine::Sequence timer(std::int32_t p);
  void stpcheck(std::int32_t p);

 private:
  // Draws from the table of egg kind `code` and hatches the result; false without a table.
  bool hatchFrom(std::int32_t code, engine::Vec3 position);
};

}  // namespace game
