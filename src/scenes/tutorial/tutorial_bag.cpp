// The tutorial's bag: what the quick bar holds where the steps point, and a little produce.
#include <array>
#include <cstdint>

#include "engine/scene/game_object.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/tutorial/tutorial_parts.hpp"
#include "scenes/tutorial/tutorial_scene.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

struct Stack {
  std::int32_t code;
  int count;
};

// The bag is filled in this order, so the first six stacks are the quick bar's: the seed potato
// in slot 0, the bench in slot 4 and the egg in slot 5, where the steps point; potatoes behind
// them give the windmill enough for one batch of feed.
constexpr std::array<Stack, 7> kBag{{
    {33, 2},  // seed potatoes: one to plant, one to spare
    {34, 1},  // carrot seed
    {35, 1},  // corn seed
    {60, 1},  // peach sapling
    {7, 2},   // wooden bench, set down twice
    {3, 1},   // a plain egg
    {11, 4},  // potatoes
}};

void addUnits(rayCamera& dispatcher, const engine::GameObject& itemdatalist, const Stack& stack) {
  engine::GameObject* entry = catalogueEntryOf(itemdatalist, stack.code);
  engine::GameObject* icon = entry != nullptr ? catalogueIconOf(*entry) : nullptr;
  const auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
  if (record == nullptr) return;
  for (int unit = 0; unit < stack.count; ++unit) {
    dispatcher.target.reset(icon);
    (void)dispatcher.Additem(stack.code, icon, record->Playeritem);
  }
}

}  // namespace

void fillTutorialBag(TutorialScene& tutorial) {
  FarmScene& farm = *tutorial.farm;
  if (farm.dispatcher == nullptr || farm.itemdatalist == nullptr) return;
  for (const Stack& stack : kBag) addUnits(*farm.dispatcher, *farm.itemdatalist, stack);
  // The bag's panel, which greets the farm open, stays shut: the steps use the quick bar.
  if (farm.inventory != nullptr) farm.inventory->setActive(false);
}

}  // namespace game
