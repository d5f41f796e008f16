/*
 * Raises the island one level at a time, by purchase, free of charge or as a replay at load. All
 * three ways go through raiseFrom, which moves the grid, ground, scenery and entry lock together.
 * A tap on the entry reaches islandlevel::Click, which fills and opens the confirmation; accepting
 * it there runs levelupbutton::Click.
 */
#include "progress/island/levelupbutton.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "ducks/money.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "field/bottomprefqb.hpp"
#include "field/jsonfielddata.hpp"
#include "progress/island/island_shop_entry.hpp"

namespace game {

// The grid's level wins over the local nowlevel, which counts only without a grid; raiseFrom
// writes both.
std::int32_t levelupbutton::gridLevel() const {
  return fielddata != nullptr ? fielddata->nowlevel : nowlevel;
}

std::int32_t levelupbutton::View::islandupprice(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(owner_.islandupprice.size())) return 0;
  return owner_.islandupprice[static_cast<std::size_t>(index)];
}

void levelupbutton::textdef() {
  const std::int32_t current = gridLevel();
  // At level 5 there is no price left, so both lines keep their old text.
  if (current < 1 || current > static_cast<std::int32_t>(islandupprice.size())) return;
  if (price != nullptr)
    price->setText(fmt::format("{0}으로 섬을 업그레이드 할까요?",
                               islandupprice[static_cast<std::size_t>(current - 1)]));
  if (level != nullptr) level->setText(fmt::format("현재 {0}단계", current));
}

void levelupbutton::Click() {
  const std::int32_t from = gridLevel();
  if (from < 1 || from > 4) {
    closeShop();
    return;
  }
  // Leaving level 2 costs islandupprice[1], 10000; with 9999 coins nothing is taken and the lack
  // page pops in.
  const std::int32_t cost = islandupprice[static_cast<std::size_t>(from - 1)];
  if (coin == nullptr || coin->moneynum < cost) {
    if (moneylack != nullptr) engine::popIn(*moneylack);
  } else {
    raiseFrom(from);
    coin->moneynum -= cost;
    coin->feednumdef();
  }
  if (page != nullptr) page->setActive(false);
  closeShop();
}

void levelupbutton::ClickX() {
  if (page != nullptr) page->setActive(false);
}

void levelupbutton::islandup() {
  const std::int32_t from = gridLevel();
  if (from < 1 || from > 4) return;
  raiseFrom(from);
}

void levelupbutton::restoreLevel(std::int32_t reached) {
  const std::int32_t target = std::min(reached, kTopLevel);
  // raiseFrom advances gridLevel, which ends the loop. From level 1 with 3 reached, step 1 runs
  // without ground and step 2 lays 197 tiles; a level already reached changes nothing.
  for (std::int32_t from = gridLevel(); from >= 1 && from < target; from = gridLevel()) {
    raiseFrom(from, from + 1 == target);
  }
}

void levelupbutton::raiseFrom(std::int32_t from, bool layGround) {
  // Callers must keep `from` within 1 to 4, as it indexes the four steps and, one further, the
  // five sceneries.
  const Step& step = kSteps[static_cast<std::size_t>(from - 1)];
  nowlevel = from + 1;
  if (fielddata != nullptr) fielddata->datadef(step.line, step.end);
  if (fieldmaker != nullptr && layGround) fieldmaker->bottommake(step.tiles);
  if (fielddata != nullptr) fielddata->nowlevel = from + 1;
  if (engine::GameObject* before = levels[static_cast<std::size_t>(from - 1)]) before->setActive(false);
  if (engine::GameObject* after = levels[static_cast<std::size_t>(from)]) after->setActive(true);
  // The step to level 5 has 0 here and leaves the lock as it is.
  if (step.medalsNext > 0) islandLockOn(step.medalsNext);
  if (raised) raised();
}

void levelupbutton::islandLockOn(std::int32_t medalNum) {
  if (islandShopButton != nullptr)
    islandShopButton->lockWith(fmt::format("업적 {0}개 이상 \n달성하기", medalNum));
}

void levelupbutton::closeShop() {
  if (xbutton != nullptr) xbutton->closeShop();
}

void islandlevel::Click() {
  if (button == nullptr) return;
  // Tested before the lock, so a top-level island shows the full page even if the entry is still
  // locked.
  if (button->gridLevel() >= levelupbutton::kTopLevel) {
    if (full != nullptr) engine::popIn(*full);
    return;
  }
  if (button->islandShopButton != nullptr && button->islandShopButton->isLock()) return;
  if (leveluppage != nullptr) engine::popIn(*leveluppage);
  button->textdef();
}

}  // namespace game
