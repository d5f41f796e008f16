/*
 * Fills the potion page from the tapped duck's record and, on accept, turns that duck into a
 * chick. changeduck has to come before changeUI, since both the filling and the accept work on the
 * duck it stored.
 */
#include "ducks/herd/chickmedicine.hpp"

#include <fmt/format.h>

#include "ducks/duck_condition.hpp"
#include "ducks/herd/herd_ports.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/graphic.hpp"
#include "catalog/item_catalog.hpp"

namespace game {

void chickmedicine::changeduck(engine::GameObject& duck) { changeduckObject.reset(&duck); }

void chickmedicine::changeUI() {
  engine::GameObject* target = changeduckObject.get();
  const auto* condition = target != nullptr ? target->getComponent<duckCondition>() : nullptr;
  // With no duck or no record the page keeps its earlier texts and colours.
  if (condition == nullptr) return;
  duckcolor = condition->topcolor;
  if (pageBand != nullptr) pageBand->color = duckcolor;
  if (cardBand != nullptr) cardBand->color = duckcolor;
  duckname = condition->duckname;
  if (cardPicture != nullptr) cardPicture->picture = condition->grownPicture;
  if (pageRibbon != nullptr) pageRibbon->color = duckcolor;
  if (cardName != nullptr) cardName->setText(fmt::format("{0}", duckname));
  if (cardQuestion != nullptr) cardQuestion->setText(fmt::format("{0}를 병아리로 만들까요?", duckname));
}

void chickmedicine::changebutton() {
  // The page can outlive the choice that opened it (the quick bar is still there underneath):
  // without a potion in hand nothing may be spent or changed.
  if (chosen == nullptr || chosen->chosenCategory() != catalog::category::kChickPotion) return;
  engine::GameObject* target = changeduckObject.get();
  auto* condition = target != nullptr ? target->getComponent<duckCondition>() : nullptr;
  // A duck already marked as a chick costs nothing, and the page stays open.
  if (condition == nullptr || condition->chickOX) return;
  condition->chickOX = true;
  condition->changeChick();
  // The potion is spent only after the duck has changed, so every refusal above leaves it in its
  // slot.
  chosen->spendChosen();
  gameObject().setActive(false);
}

void chickmedicine::ClickX() { gameObject().setActive(false); }

void chickmedicine::invokeClickX() { engine::invoke(*this, kCloseDelay, &chickmedicine::ClickX); }

}  // namespace game
