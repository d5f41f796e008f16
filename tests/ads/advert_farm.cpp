/*
 * Drives the real farm scene for advert tests through taps, key events and passing time. buildFarm
 * must run first, because it sets farm_, which the lookups and most of the helpers go through.
 * Objects are found by name with named, their components are read for checks, and press taps one
 * and lets time pass so that the page can react. Time comes from now, which the quota's clock
 * reads on each call.
 */
#include "ads/advert_farm.hpp"

#include <fstream>
#include <stdexcept>
#include <sstream>

#include "ads/advert_offers.hpp"
#include "ads/offer_board.hpp"
#include "ducks/gem.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "field/building.hpp"
#include "items/slot.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "touch/ray_camera.hpp"
#include "update/new_update_alert.hpp"

namespace adstest {
namespace {

// Loaded once per process and never changed; buildFarm works on a copy, so one test's advert
// settings do not leak into the next.
const game::GameContent& loadedContent() {
  static const game::GameContent loaded = game::loadGameContent(DUCKISLE_CONTENT_DIR);
  return loaded;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int year, int month, int day) {
  // January and February count as the end of the year before. The leap day then comes last, and
  // the day-of-year formula needs no leap case.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = static_cast<int>(year - era * 400);
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 2026-03-05 the era is 5 and dayOfEra is 9500, so 730485 + 9500 - 719468 gives day 20517.
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

game::SaveTime moment(int year, int month, int day, int hour, int minute) {
  return game::SaveTime::fromSeconds(daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60);
}

AdvertFarm::AdvertFarm() { engine::setLogEcho(false); }

void AdvertFarm::buildFarm(game::AdFailure failure, const std::function<void()>& beforeStart) {
  content_ = std::make_shared<game::GameContent>(loadedContent());
  content_->adSettings.failure = failure;
  content_->adSettings.provider = provider;
  // Makes NewUpdateAlert::start return early; otherwise the notice page would come up over the
  // farm. It must be set before the first frames run.
  game().settings().setInt(game::setting::isUpdate, game::setting::kUpdateNoticeShown);
  engine::Scene& scene = game().makeActiveScene("SampleScene");
  farm_ = &game::buildFarmScene(scene, content_);
  // Captures this rather than a value, so a test that changes now moves the quota's clock without
  // a rebuild.
  quota().clock = [this] { return now; };
  if (beforeStart) beforeStart();
  frames(2);
  // The farm opens with the inventory shown; its close control gives the field back.
  tapWidget(*farm_->inventory->findChild("close"));
  advance(0.3f);
}

void AdvertFarm::restartFarm(game::AdFailure failure, const std::function<void()>& beforeStart) {
  restart();
  buildFarm(failure, beforeStart);
}

engine::GameObject& AdvertFarm::named(const std::string& name) const {
  // "a/b": the first object named a, then its descendant b.
  const std::size_t cut = name.find('/');
  const std::string first = name.substr(0, cut);
  // A stack walked depth first. Roots and children are pushed in reverse, so the first one is
  // popped first and the search follows scene order.
  std::vector<engine::GameObject*> open(farm_->scene->roots().rbegin(), farm_->scene->roots().rend());
  while (!open.empty()) {
    engine::GameObject* next = open.back();
    open.pop_back();
    if (next->name() == first) {
      engine::GameObject* found = cut == std::string::npos ? next : next->findChild(name.substr(cut + 1));
      if (found != nullptr) return *found;
      // Only the first object of that name counts. If it lacks the rest of the path, the search
      // ends in the exception instead of trying a later namesake.
      break;
    }
    const auto& children = next->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) open.push_back(*child);
  }
  throw std::runtime_error("no object named " + name);
}

bool AdvertFarm::shown(const std::string& name) const { return named(name).activeInHierarchy(); }

// These lookups throw when the object is missing, but the component itself is not checked, so it
// must be on the named object.
game::AdChickPotion& AdvertFarm::potion() const { return *named("AdChickPotion").getComponent<game::AdChickPotion>(); }
game::AdGemReward& AdvertFarm::gemOffer() const { return *named("AdGemReward").getComponent<game::AdGemReward>(); }
game::ShopAdTimeScript& AdvertFarm::quota() const {
  return *named("AdGemReward").getComponent<game::ShopAdTimeScript>();
}
game::AdHouseBonus& AdvertFarm::houseBonus() const { return *named("AdHouseBonus").getComponent<game::AdHouseBonus>(); }
game::house& AdvertFarm::coinHouse() const { return *farm_->saveKeeper->houseobj->getComponent<game::house>(); }
game::BuiltInAdService& AdvertFarm::service() const {
  return *named("AdvertCanvas").getComponent<game::BuiltInAdService>();
}
// Coins and gems are found by position, so reordering the children of duckUIobj breaks both
// readers.
int AdvertFarm::coins() const { return farm_->duckUIobj->child(3)->getComponent<game::money>()->moneynum; }
int AdvertFarm::gems() const { return farm_->duckUIobj->child(2)->getComponent<game::Gem>()->gemnum; }

// Adds up the slots marked as filled (itemOX 1) that hold this code: stacks of 3 and 4 give 7.
int AdvertFarm::unitsOf(int code) const {
  auto* dispatcher = farm_->camera->gameObject().getComponent<game::rayCamera>();
  int units = 0;
  for (const game::slot* box : dispatcher->inventorySlots())
    if (box != nullptr && box->itemOX == 1 && box->itemcode == code) units += box->itemNum;
  return units;
}

// The quarter second after the tap lets the page settle before the next step looks at it.
void AdvertFarm::press(const std::string& name) {
  tapWidget(named(name));
  advance(0.25f);
}

void AdvertFarm::openShop() {
  const engine::Vec3 base = farm_->field->findChild("shopBuilding")->position();
  tapWorld({base.x, base.y + 0.1f, 0});
  advance(0.3f);
}

void AdvertFarm::openOffers() {
  openShop();
  press("adOffers");
}

void AdvertFarm::closeOffers() {
  press("adOffersClose");
  // named finds "shopPanel" first and passes "shop/close" on to findChild, so another page's
  // "close" is not hit.
  press("shopPanel/shop/close");  // the shop's saving close
}

void AdvertFarm::openHousePanel() {
  // Calls build directly instead of tapping the house on the field.
  farm_->saveKeeper->housebody->getComponent<game::building>()->build();
  advance(0.25f);
}

void AdvertFarm::watchToTheEnd() {
  // The extra 0.2 seconds carries the advert past its countdown before the close control is
  // pressed.
  advance(static_cast<float>(game::BuiltInAdService::kCountdownSeconds) + 0.2f);
  press("advertClose");
}

void AdvertFarm::leaveEarly() {
  advance(1.0f);
  // The key is only queued here; the frame that follows lets the game handle it.
  backend().inject({engine::InputEvent::Kind::BackKey});
  frame();
  advance(0.25f);
}

std::string AdvertFarm::fileText(const std::string& name) const {
  std::ifstream file(dataPath() + name);
  // A missing file and an empty one both give an empty text, so a test cannot tell them apart
  // here.
  if (!file) return {};
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void AdvertFarm::writeFile(const std::string& name, const std::string& text) const {
  // Replaces the whole file, and the temporary stream closes it before the function returns.
  std::ofstream(dataPath() + name) << text;
}

}  // namespace adstest
