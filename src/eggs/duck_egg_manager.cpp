/*
 * Turns an egg's item code into a duck on the field. runDuckEgg picks the method for the code,
 * hatchFrom draws a number and maps it to a catalogue position, and startDuckEgg spawns the duck,
 * starts the delayed stamp check and plays the burst. The position is the one value passed down
 * this path, and it also indexes the duck folder. The burst reads the collection's flags, so it
 * has to run before the stamp check.
 */
#include "eggs/duck_egg_manager.hpp"

#include <fmt/format.h>

#include "catalog/fixed_codes.hpp"
#include "ducks/duck_copy.hpp"
#include "eggs/stamp_check.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/sound.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/scheduler.hpp"

namespace game {

// Looks the kind up, draws within its own bounds and lets its table translate the number. A
// missing catalogue, an unknown code, an empty table or a negative position spawns nothing and
// gives false.
bool DuckEggManager::hatchFrom(std::int32_t code, engine::Vec3 position) {
  const catalog::EggKind* kind = eggs != nullptr ? eggs->byCode(code) : nullptr;
  if (kind == nullptr || kind->odds.empty()) return false;
  const int r = scene().random().range(kind->drawLow, kind->drawHigh);
  // The pudding egg's draw goes to the log, so a lucky hatch can be told from a wrong table.
  if (kind->routine == catalog::EggRoutine::Pudding) engine::log(fmt::format("{}", r));
  const int p = kind->positionFor(r);
  if (p < 0) return false;
  startDuckEgg(p, position);
  return true;
}

// The table is checked here, before an egg method is called, because those methods return nothing
// and could not report a missing one.
bool DuckEggManager::runDuckEgg(std::int32_t code, engine::Vec3 position) {
  namespace codes = catalog::codes;
  const catalog::EggKind* kind = eggs != nullptr ? eggs->byCode(code) : nullptr;
  if (kind == nullptr || kind->odds.empty()) return false;
  switch (code) {
    case codes::kNormalEgg: normalDuckEgg(position); break;
    case codes::kSilverEgg: silverDuckEgg(position); break;
    case codes::kGoldEgg: goldDuckEgg(position); break;
    case codes::kMysteryEgg: mysteryDuckEgg(position); break;
    case codes::kCoffeeEgg: coffeeDuckEgg(position); break;
    case codes::kLatteEgg: latteDuckEgg(position); break;
    case codes::kPuddingEgg: puddingDuckEgg(position); break;
    default: return false;  // no odds table: nothing hatches
  }
  return true;
}

// Skips the draw, so the result is fixed: the catalogue's tutorial position, or position 1 when no
// catalogue is linked.
void DuckEggManager::tutorialDuckEgg(engine::Vec3 position) {
  const std::int32_t p = eggs != nullptr ? eggs->tutorial.position : kTutorialPosition;
  startDuckEgg(p, position);
}

void DuckEggManager::normalDuckEgg(engine::Vec3 position) { (void)hatchFrom(catalog::codes::kNormalEgg, position); }
void DuckEggManager::silverDuckEgg(engine::Vec3 position) { (void)hatchFrom(catalog::codes::kSilverEgg, position); }
void DuckEggManager::goldDuckEgg(engine::Vec3 position) { (void)hatchFrom(catalog::codes::kGoldEgg, position); }
void DuckEggManager::mysteryDuckEgg(engine::Vec3 position) { (void)hatchFrom(catalog::codes::kMysteryEgg, position); }
void DuckEggManager::coffeeDuckEgg(engine::Vec3 position) { (void)hatchFrom(catalog::codes::kCoffeeEgg, position); }
void DuckEggManager::latteDuckEgg(engine::Vec3 position) { (void)hatchFrom(catalog::codes::kLatteEgg, position); }
void DuckEggManager::puddingDuckEgg(engine::Vec3 position) { (void)hatchFrom(catalog::codes::kPuddingEgg, position); }

// The sequence may be started before the burst because it waits two seconds before it reaches the
// stamp check; effectOn has read the flags by then.
void DuckEggManager::startDuckEgg(std::int32_t p, engine::Vec3 point) {
  spawnDuck(p, point);
  engine::startSequence(*this, timer(p));
  effectOn(p, point);
}

// `p` is a child index in the duck folder, so the folder's order must match the catalogue
// positions. A position without a child makes no duck.
void DuckEggManager::spawnDuck(std::int32_t p, engine::Vec3 point) {
  if (duckFolder == nullptr || duckCollect == nullptr || p < 0) return;
  const engine::GameObject* kind = duckFolder->child(static_cast<std::size_t>(p));
  if (kind != nullptr) (void)copyDuck(*kind, *duckCollect, point);
}

// The sound plays even when no burst is linked. The pudding and secret kinds have their own burst
// whether or not they are new; for the others, a missing stamp check counts as new and gives
// goodEffect.
void DuckEggManager::effectOn(std::int32_t p, engine::Vec3 point) {
  if (effectAudio != nullptr) effectAudio->play();
  engine::GameObject* burst = nullptr;
  if (p == StampCheck::kPuddingPosition) {
    burst = puddingEffect;
  } else if (p == StampCheck::kSecretPosition) {
    burst = secretEffect;
  } else {
    // Chosen before the stamp check, so it tells whether the kind was new at hatching time.
    const bool seen = stamps != nullptr && stamps->alreadyObtained(p);
    burst = seen ? failEffect : goodEffect;
  }
  if (burst == nullptr) return;
  // The burst is an existing scene object that is moved and triggered again, not a copy, so two
  // quick hatches with the same burst share it. A hatch at x = 2.0 puts it at x = 2.1.
  burst->setPosition({point.x + kBurstShift, point.y, point.z});
  if (auto* animator = burst->getComponent<engine::Animator>()) animator->setTrigger("trigger");
}

// `p` is taken by value so that the suspended sequence keeps its own copy; a reference could
// dangle by the time the wait ends.
engine::Sequence DuckEggManager::timer(std::int32_t p) {
  co_await engine::seconds(kStampDelay);
  stpcheck(p);
}

void DuckEggManager::stpcheck(std::int32_t p) {
  if (stamps != nullptr) stamps->stpcheck(p);
}

}  // namespace game
