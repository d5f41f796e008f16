/*
 * Closing runs in two steps: invokeClickX schedules ClickX after kCloseDelay, and ClickX hands its
 * pointers to closeShop, which skips the null ones.
 */
#include "items/shop/shop_close.hpp"

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "items/shop/shop_adverts.hpp"

namespace game {
namespace {

void closeShop(engine::GameObject* panel, engine::GameObject* drag, engine::Sound* sound) {
  if (sound != nullptr) sound->play();
  if (drag != nullptr) drag->setActive(true);
  if (panel != nullptr) panel->setActive(false);
}

}  // namespace

void shopX::ClickX() { closeShop(shop, drag, Xsound); }

void shopX::invokeClickX() { engine::invoke(*this, kCloseDelay, &shopX::ClickX); }

void ShopX2::ClickX() {
  closeShop(shop, drag, Xsound);
  // With no clock wired the panel still closes, because closeShop has already run by then.
  if (AdReward != nullptr) AdReward->nowTimeSave();
}

void ShopX2::invokeClickX() { engine::invoke(*this, kCloseDelay, &ShopX2::ClickX); }

}  // namespace game
