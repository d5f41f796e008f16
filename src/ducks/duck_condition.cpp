/*
 * Shows a duck's record on the duck panel and picks the animation and sound for its mood. duckinfo
 * gathers the values, hands them to the panel through its port and ends with a greeting from
 * chickclick, which happyduck also reaches after a delay. The moods set "moveint" on duckani, the
 * pointer that the walker's useAnimator keeps on the current look.
 */
#include "ducks/duck_condition.hpp"

#include <fmt/format.h>

#include "common/page_show.hpp"
#include "ducks/duck.hpp"
#include "ducks/duck_panel_port.hpp"
#include "ducks/house.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/sound.hpp"
#include "engine/core/log.hpp"
#include "engine/loop/frame_clock.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/graphic.hpp"

namespace game {
namespace {

// A panel part is an image or a sprite; either takes the kind's colour.
void tint(engine::GameObject* part, engine::Color colour) {
  if (!part) return;
  if (auto* graphic = part->getComponent<engine::Graphic>()) graphic->color = colour;
  if (auto* sprite = part->getComponent<engine::SpriteRenderer>()) sprite->color = colour;
}

// Finds the port by its interface type, so this code needs no knowledge of the class that
// implements it; a null object gives null.
template <class Port>
Port* portOn(engine::GameObject* object) {
  return object ? object->getComponent<Port>() : nullptr;
}

}  // namespace

void duckCondition::fixedUpdate() {
  // The wandering on the same object was made right after this record, so it steps right after
  // it: it takes the record's step along, first thing, and the record leaves the fixed steps.
  // On this very step it has not stepped yet, so nothing is eaten twice.
  if (walker && walker->condition == this && &walker->gameObject() == &gameObject()) {
    walker->takeRecordStep();
    leaveFixedSteps();
    return;
  }
  // Reached when no walker on this object points back to this record; the record then keeps
  // stepping itself.
  step();
}

// feeddef calls this each time it finds no food left. The lock stops new walks only: a walk under
// way ends in the standing pose, and the next call lays the duck down again.
void duckCondition::chickdead() {
  setMoveint(moveint::kHungry);
  if (walker) walker->touchOX = true;
}

void duckCondition::duckinfo() {
  setShown(duckUIparent, true);
  DuckPanelPort* panel = portOn<DuckPanelPort>(duckUI);
  if (panel) {
    DuckPanelCard card;
    card.duck = &gameObject();
    card.fullfeed = fullfeed;
    card.feed = feed;
    card.duckGold_h = duckGold_h;
    card.duckname = duckname;
    card.duckLevel = duckLevel;
    card.duckprice = duckprice;
    card.duckeat = duckeat;
    card.duckcode = duckcode;
    card.position = gameObject().position();
    panel->showDuck(card);
  }
  if (auto* backdrop = portOn<DuckBackdropPort>(background); backdrop && walker)
    backdrop->belongTo(*walker);
  // The place among the siblings can change as ducks come and go, so it is looked up afresh before
  // the panel gets it.
  childnumdef();
  if (panel) panel->showDuckIndex(mynum);
  for (engine::GameObject* part : {color, color2, color3, color4, background}) tint(part, topcolor);
  if (ducksprite)
    if (auto* image = ducksprite->getComponent<engine::Image>())
      image->picture = isChick() ? chickPicture : grownPicture;
  if (panel) panel->showExperience(maxexp, nowexp);
  chickclick();
  // Shown last, once the values, colours and picture are in place.
  setShown(duckUI, true);
}

void duckCondition::chickclick() {
  setMoveint(moveint::kGreet);
  const int n = scene().random().range(1, 3);
  const bool chick = isChick();
  engine::Sound* greeting = nullptr;
  switch (n) {
    case 1:
      greeting = chick ? chickAudio1 : duckAudio1;
      break;
    case 2:
      greeting = chick ? chickAudio2 : duckAudio2;
      break;
    // Takes the draw of 3, and leaves greeting set whatever the number.
    default:
      greeting = chick ? chickAudio3 : duckAudio3;
      break;
  }
  playSound(greeting);
}

void duckCondition::happyduck() {
  setMoveint(moveint::kHappy);
  // The happy pose lasts 0.4 s, then chickclick replaces it with the greeting and its sound.
  engine::invoke(*this, kHappyGreetingDelay, &duckCondition::chickclick);
}

// The reverse of the walker's showGrown. It changes the look only; chickOX, which isChick reads,
// is set by the caller.
void duckCondition::changeChick() {
  if (!walker) return;
  setShown(walker->parts[0], true);
  setShown(walker->parts[1], true);
  setShown(walker->parts[2], false);
  setShown(walker->parts[3], false);
  walker->useAnimator(walker->chickAnimator());
}

void duckCondition::childnumdef() {
  const engine::GameObject* parent = gameObject().parent();
  // Without a parent there is no position to find, and mynum keeps its last value.
  if (!parent) return;
  const auto& siblings = parent->children();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i] == &gameObject()) {
      mynum = static_cast<std::int32_t>(i);
      engine::log(fmt::format("{}", mynum));
      return;
    }
  }
}

void duckCondition::setMoveint(int value) {
  if (duckani) duckani->setInteger("moveint", value);
}

}  // namespace game
