/*
 * Assembles the coin house in stages: the tappable building on the field, the page a tap opens,
 * and the camera's level-up show. The builders create scene objects, wire bare pointers between
 * them and return handles that own nothing. The house component on the window is the hub: the page
 * helpers fill its label and page pointers, and the button handlers call back into it.
 * linkHouseTap joins building and panel, so both must be built before it runs.
 */
#include "ducks/house_builder.hpp"

#include <fmt/format.h>

#include "common/farm_state.hpp"
#include "common/page_parts.hpp"
#include "ducks/burst_effect.hpp"
#include "ducks/house.hpp"
#include "ducks/house_level.hpp"
#include "ducks/house_up_effect.hpp"
#include "ducks/money.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/collision/collider.hpp"
#include "engine/collision/physics_layers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "field/building.hpp"
#include "field/draw_order.hpp"
#include "field/duck_fence_posts.hpp"
#include "field/lattice_steps.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addNoticePage;
using pageparts::addPicture;
using pageparts::addText;

// In world units, the pivot puts the base point halfway across and 0.16 * 3.6 = 0.576 above the
// picture's lower edge, so 3.024 units rise above it. The tap outline in buildHouseBuilding is
// measured from the same point and has to be redrawn if either value changes.
constexpr engine::Vec2 kHousePictureSize{3.6f, 3.6f};
constexpr engine::Vec2 kHousePicturePivot{0.5f, 0.16f};
constexpr engine::Vec2 kWindowSize{1500, 940};
// Placed 20 below the window's centre, an answer page reaches down to y -340 and covers the
// collect and upgrade buttons, which end at -325. Its top is at 300, so the close cross, which
// starts at 335, stays in reach.
constexpr engine::Vec2 kAnswerSize{1240, 640};

// A small page over the panel with a message, optional second line and one or two controls.
engine::GameObject& addAnswerPage(engine::GameObject& parent, const char* name) {
  engine::GameObject& page = engine::createWidget(parent, name, kAnswerSize, {0, -20});
  page.addComponent<engine::Image>("ui/panel");
  page.setActive(false);
  return page;
}

// The handler keeps a bare pointer, so the page must live as long as the button; here each such
// button sits on the page it hides.
void closesPage(engine::Button& button, engine::GameObject& page) {
  engine::GameObject* target = &page;
  button.addAction([target] { target->setActive(false); });
}

void buildDisplay(engine::GameObject& window, house& coinHouse) {
  addText(window, "title", "코인 하우스", 72, {900, 110}, {0, 360});
  coinHouse.level = &addText(window, "level", "", 52, {600, 80}, {0, 270}, {0.85f, 0.45f, 0.1f, 1});
  addPicture(window, "coinIcon", "ui/icon_coin", {140, 140}, {-430, 110}).raycastTarget = false;
  coinHouse.coinText = &addText(window, "coinText", "0", 110, {520, 150}, {-110, 110});
  coinHouse.maxcoin = &addText(window, "maxcoin", "", 64, {360, 100}, {330, 96}, {0.5f, 0.4f, 0.3f, 1});
  addText(window, "slash", "/", 64, {60, 100}, {160, 96}, {0.5f, 0.4f, 0.3f, 1});

  coinHouse.coinSlider = &pageparts::addGauge(window, "coinSlider", {1100, 70}, {0, -40});
}

// Cancel hides the page by itself, while accept just calls acceptUpgrade, so what becomes of the
// page after a yes is decided there.
void buildConfirmation(engine::GameObject& window, house& coinHouse, HousePanel& panel) {
  engine::GameObject& page = addAnswerPage(window, "checkImage");
  coinHouse.check_level = &addText(page, "check_level", "", 60, {900, 100}, {0, 150});
  coinHouse.check_coin = &addText(page, "check_coin", "", 52, {900, 100}, {0, 40});
  engine::Button& accept = addButton(page, "accept", "업그레이드", {380, 130}, {-210, -150});
  house* target = &coinHouse;
  accept.addAction([target] { target->acceptUpgrade(); });
  closesPage(addButton(page, "cancel", "취소", {380, 130}, {210, -150}), page);
  coinHouse.checkImage = &page;
  panel.accept = &accept.gameObject();
}

void buildReceipt(engine::GameObject& window, house& coinHouse) {
  engine::GameObject& page = addAnswerPage(window, "coinPage");
  addText(page, "title", "코인을 모았어요!", 60, {900, 100}, {0, 160});
  addPicture(page, "coin", "ui/icon_coin", {130, 130}, {-150, 20}).raycastTarget = false;
  coinHouse.coinPageText = &addText(page, "amount", "x0", 80, {420, 120}, {90, 20});
  closesPage(addButton(page, "ok", "확인", {360, 130}, {0, -160}), page);
  coinHouse.coinPage = &page;
}

void buildControls(engine::GameObject& window, house& coinHouse, HousePanel& panel) {
  house* target = &coinHouse;
  engine::Button& collect = addButton(window, "collect", "수금하기", {460, 150}, {-270, -250});
  collect.addAction([target] { target->coinClick(); });
  engine::Button& upgrade = addButton(window, "upgrade", "업그레이드", {460, 150}, {270, -250});
  upgrade.addAction([target] { target->upgradebutton(); });
  engine::Button& close = pageparts::addPictureButton(
      window, "close", "ui/close", {130, 130}, {kWindowSize.x / 2 - 70, kWindowSize.y / 2 - 70});
  close.addAction([target] { target->invokeClickX(); });
  panel.collect = &collect.gameObject();
  panel.upgrade = &upgrade.gameObject();
  panel.close = &close.gameObject();
}

}  // namespace

HouseBuilding buildHouseBuilding(engine::GameObject& fieldRoot, engine::Vec3 base, FarmState& farm) {
  engine::Scene& scene = fieldRoot.scene();
  engine::GameObject& body = scene.createObject("house", &fieldRoot);
  body.setTag("building");
  body.setPosition(base);
  auto& pictures = body.addComponent<HouseLevel>();
  pictures.farm = &farm;
  // Child 0 marks the base, where the building's draw order is read; the pictures follow.
  scene.createObject("sorting", &body);
  const int order = drawOrderFromHeight(base.y);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& look = scene.createObject(fmt::format("house{}", i + 1), &body);
    auto& sprite = look.addComponent<engine::SpriteRenderer>(fmt::format("world/house{}", i + 1),
                                                             kHousePictureSize);
    sprite.pivot = kHousePicturePivot;
    sprite.sortingOrder = order;
    // The first picture stands whatever farm.houseLevel says; a farm already at appearance 1 or 2
    // needs a houseChange call to show its own.
    look.setActive(i == 0);
    pictures.houseObjectArray[static_cast<std::size_t>(i)] = &look;
  }
  // The footprint covers the building's own tile and the ring of half tiles around it.
  const engine::Vec2 column = kLatticeColumnStep;
  const engine::Vec2 row = kLatticeRowStep;
  // The corners run round the base in order; listed otherwise, the sides would cross. From
  // -0.9(column + row) to 0.9(column - row) is 1.8 column steps and the next side is 1.8 row
  // steps, so the area reaches 0.9 of a step each way.
  auto& footprint = engine::Collider::addPolygon(
      body, {(column + row) * -0.9f, (column - row) * 0.9f, (column + row) * 0.9f,
             (column - row) * -0.9f});
  footprint.setTrigger(true);
  // A player taps the house where it is drawn, roof and walls as much as the base: the tap area
  // follows the outline the three house pictures share (world units from the base point).
  // It answers taps only: the footprint above is what edit mode and the ducks meet.
  auto& drawn = engine::Collider::addPolygon(
      body, {{0.05f, -0.35f}, {1.75f, 0.6f}, {1.75f, 1.6f}, {1.3f, 2.8f}, {-0.3f, 2.8f},
             {-1.5f, 2.0f}, {-1.5f, 0.55f}});
  drawn.setTrigger(true);
  drawn.setQueryOnly(true);
  keepDucksOut(body);
  return {&body, &pictures};
}

HousePanel buildHousePanel(engine::GameObject& pageCanvas, money& coins, double startCoins,
                           int startLevel) {
  HousePanel panel;
  engine::GameObject& container = pageparts::addCover(pageCanvas, "housePanel");
  engine::GameObject& window = engine::createWidget(container, "house", kWindowSize);
  window.addComponent<engine::Image>("ui/panel");
  house& coinHouse = window.addComponent<house>();
  coinHouse.coinOBJ = &coins;
  coinHouse.coin = startCoins;
  coinHouse.nowlevel = startLevel;
  coinHouse.clickAudio = &window.addComponent<engine::Sound>("coin");
  coinHouse.XAudio = &window.addComponent<engine::Sound>("close");

  buildDisplay(window, coinHouse);
  buildControls(window, coinHouse, panel);
  buildConfirmation(window, coinHouse, panel);
  coinHouse.moneylack = &addNoticePage(window, "moneylack", "코인이 부족해요!");
  coinHouse.full = &addNoticePage(window, "full", "이미 최고 레벨이에요!");
  buildReceipt(window, coinHouse);
  // By now the labels are linked and coin and nowlevel hold the starting values; called earlier,
  // it would find null pointers.
  coinHouse.housetext();

  container.setActive(false);
  panel.container = &container;
  panel.window = &window;
  panel.coinHouse = &coinHouse;
  return panel;
}

// The parameter named building hides the class of that name, hence game::building in the body. The
// body must not be null, while missing pictures or a missing coinHouse just leave the matching
// fields null.
building& linkHouseTap(const HouseBuilding& building, const HousePanel& panel) {
  auto& tap = building.body->addComponent<game::building>();
  tap.Building = panel.container;
  tap.window = panel.window;
  // Copied once: a drag handler given to the house after this call doesn't reach the tap, so
  // coinHouse->drag has to be set first.
  tap.drag = panel.coinHouse != nullptr ? panel.coinHouse->drag : nullptr;
  // This is the sorting object only as long as buildHouseBuilding creates it before the pictures.
  tap.sorting = building.body->child(0);
  tap.buildingIMG = building.pictures != nullptr ? building.pictures->houseObjectArray[0] : nullptr;
  tap.clickAudio = &building.body->addComponent<engine::Sound>("click");
  return tap;
}

// The camera is required; without a field root or a cover canvas the burst or the touch blocker is
// left out. achieve and drag keep their null defaults here.
HouseUpEffect& buildHouseUpEffect(const HouseShowParts& parts) {
  auto& show = parts.camera->addComponent<HouseUpEffect>();
  show.house = parts.houseBody;
  if (parts.fieldRoot)
    show.effect = &buildBurstEffect(*parts.fieldRoot, "houseUpBurst", "fx/burst_houseup", {3.2f, 3.2f});
  show.UI = parts.hud;
  if (parts.coverCanvas) {
    engine::GameObject& block = pageparts::addCover(*parts.coverCanvas, "rayBlock");
    // Fully transparent, yet the image is still there to catch touches; only the dimming goes.
    block.getComponent<engine::Image>()->color = {0, 0, 0, 0};
    block.setActive(false);
    show.rayBlock = &block;
  }
  show.effectSound = &parts.camera->addComponent<engine::Sound>("levelup");
  return show;
}

}  // namespace game
