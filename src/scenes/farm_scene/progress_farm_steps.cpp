/*
 * Builds the herd controls, the island level-up and the achievement window, and leaves pointers
 * for one another and for the save keeper. The keeper is the meeting point: the herd and island
 * steps store their controls in it, and the achievement step reads the herd control back along
 * with the medal lists and pane of the inventory step. The wallet counters are found by their
 * fixed places on the HUD. Two small adapter components let the potion and the level-up work
 * through interfaces instead of concrete objects.
 */
#include "scenes/farm_scene/progress_farm_steps.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "ducks/feeding.hpp"
#include "ducks/gem.hpp"
#include "ducks/herd/animalnumup.hpp"
#include "ducks/herd/chickmedicine.hpp"
#include "ducks/herd/herd_builder.hpp"
#include "ducks/herd/herd_ports.hpp"
#include "ducks/house.hpp"
#include "ducks/house_up_effect.hpp"
#include "ducks/money.hpp"
#include "common/page_parts.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/view/camera.hpp"
#include "field/bottomprefqb.hpp"
#include "field/jsonfielddata.hpp"
#include "field/lattice_view.hpp"
#include "items/shop/shop_page.hpp"
#include "progress/achieve/achieve_builder.hpp"
#include "progress/achieve/achieve_window.hpp"
#include "progress/island/island_shop_entry.hpp"
#include "progress/island/levelupbutton.hpp"
#include "progress/medal/left.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

// The heads-up display keeps its wallet counters at fixed places.
constexpr std::size_t kFeedCounter = 1;
constexpr std::size_t kGemCounter = 2;
constexpr std::size_t kCoinCounter = 3;

// Gives null when there is no HUD, no child at that place, or no such component on it. Some
// callers stop on null and others pass it on, so a moved counter shows up as a missing feature
// rather than an error here.
template <class Counter>
Counter* counterAt(const engine::GameObject* hud, std::size_t index) {
  const engine::GameObject* holder = hud != nullptr ? hud->child(index) : nullptr;
  return holder != nullptr ? holder->getComponent<Counter>() : nullptr;
}

rayCamera* dispatcherOf(const FarmScene& farm) {
  return farm.camera != nullptr ? farm.camera->gameObject().getComponent<rayCamera>() : nullptr;
}

// The potion comes out of whatever the dispatcher has chosen in the quick bar.
class DispatcherChosenItem : public engine::Component, public ChosenItem {
 public:
  // Set by buildHerd right after the component is added. Without a dispatcher the chosen category
  // reads as 0 and spending does nothing.
  rayCamera* dispatcher = nullptr;
  std::int32_t chosenCategory() const override {
    return dispatcher != nullptr ? dispatcher->Playeritem : 0;
  }
  void spendChosen() override {
    if (dispatcher != nullptr) dispatcher->itemminus();
  }
};

// Until the shop hands the level-up its island-upgrade entry, the level-up keeps the entry's
// lock here, so that it and its records work on a farm without a shop.
class IslandEntryLink : public engine::Component, public IslandShopEntry {
 public:
  // Starts open; lockWith closes it, and nothing in this class opens it again.
  bool ownLock = false;
  std::string ownText;

  bool isLock() const override { return ownLock; }
  void lockWith(const std::string& text) override {
    ownLock = true;
    ownText = text;
  }
  // There is no shop to close while this link is in use.
  void closeShop() override {}
};

// Each island picture covers this world rectangle (centre, size), so that its grass lies under
// the level's lattice with grass, sand and sea around it.
struct IslandScenery {
  const char* picture;
  engine::Vec3 centre;
  engine::Vec2 size;
};
constexpr std::array<IslandScenery, 4> kUpperIslands{{
    {"world/island2", {1.194f, -7.525f, 0}, {36.476f, 29.096f}},
    {"world/island3", {1.238f, -8.783f, 0}, {40.222f, 31.612f}},
    {"world/island4", {1.280f, -10.041f, 0}, {43.968f, 34.128f}},
    {"world/island5", {1.323f, -11.299f, 0}, {47.714f, 36.644f}},
}};

// Makes a hidden message page whose button hides it again. The caller keeps the returned cover and
// activates it when the message is due.
engine::GameObject& addAnswer(engine::GameObject& pageCanvas, const char* name, const char* message) {
  engine::GameObject& cover = pageparts::addCover(pageCanvas, name);
  engine::GameObject& window = engine::createWidget(cover, "window", {1100, 560});
  window.addComponent<engine::Image>("ui/panel");
  pageparts::addText(window, "message", message, 62, {960, 200}, {0, 70});
  engine::Button& ok = pageparts::addButton(window, "ok", "확인", {360, 130}, {0, -150});
  // The button's action copies this pointer, so it does not depend on anything local to the
  // function.
  engine::GameObject* target = &cover;
  ok.addAction([target] { target->setActive(false); });
  cover.setActive(false);
  return cover;
}

}  // namespace

// Without the coin counter the step builds nothing, and the keeper's animalUp is left unset.
// Without a dispatcher the herd pages still exist, but the potion page is not connected to it.
void buildHerd(FarmScene& farm) {
  auto* coins = counterAt<money>(farm.duckUIobj, kCoinCounter);
  if (coins == nullptr) return;
  const HerdPages pages = buildHerdPages(*farm.duckUIobj, *farm.pageCanvas, *coins, *farm.state);
  farm.saveKeeper->animalUp = &pages.control->gameObject();
  if (rayCamera* dispatcher = dispatcherOf(farm)) {
    dispatcher->chickMedicine = pages.potionPage;
    // The adapter sits on the dispatcher's own object, next to the dispatcher it reads from.
    auto& chosen = dispatcher->gameObject().addComponent<DispatcherChosenItem>();
    chosen.dispatcher = dispatcher;
    pages.potion->chosen = &chosen;
  }
}

// Builds the level-up page, its two answer pages and the scenery, and ties them to one
// levelupbutton. The ground must exist under the field, since the grid and the field maker are
// searched for there.
void buildIsland(FarmScene& farm) {
  engine::Scene& scene = *farm.scene;
  engine::GameObject& page = pageparts::addCover(*farm.pageCanvas, "islandLevelup");
  engine::GameObject& window = engine::createWidget(page, "window", {1300, 760});
  window.addComponent<engine::Image>("ui/panel");
  pageparts::addText(window, "title", "섬 넓히기", 70, {900, 110}, {0, 280});
  auto& control = window.addComponent<levelupbutton>();
  control.page = &page;
  control.price = &pageparts::addText(window, "price", "", 54, {1200, 100}, {0, 130});
  control.level = &pageparts::addText(window, "level", "", 60, {900, 100}, {0, 10});
  levelupbutton* target = &control;
  engine::Button& accept = pageparts::addButton(window, "accept", "넓히기", {400, 140}, {-230, -230});
  accept.addAction([target] { target->Click(); });
  engine::Button& cancel = pageparts::addButton(window, "cancel", "취소", {400, 140}, {230, -230});
  cancel.addAction([target] { target->ClickX(); });
  page.setActive(false);
  // Made after the level-up page on the same canvas, so it comes later among the canvas's
  // children.
  control.moneylack = &addAnswer(*farm.pageCanvas, "islandMoneylack", "코인이 부족해요!");

  control.fielddata = farm.field->getComponentInChildren<jsonfielddata>(true);
  control.fieldmaker = farm.field->getComponentInChildren<bottomprefqb>(true);
  control.coin = counterAt<money>(farm.duckUIobj, kCoinCounter);
  // The island-upgrade entry's own tap; the shop's entry runs it.
  auto& entryTap = page.addComponent<islandlevel>();
  // The tap component lives on the level-up page, where the shop step finds it through
  // control.page.
  entryTap.leveluppage = &page;
  entryTap.button = &control;
  entryTap.full = &addAnswer(*farm.pageCanvas, "islandFull", "섬이 이미 가장 넓어요!");
  auto& link = page.addComponent<IslandEntryLink>();
  // One link serves as both the entry and the close button. When the shop is built, linkIsland
  // puts the shop's own entry in both places.
  control.islandShopButton = &link;
  control.xbutton = &link;
  control.page = &page;

  // The scenery: the first island is the scene's own, the others wait hidden.
  if (farm.island != nullptr) control.levels[0] = &farm.island->gameObject();
  // The names run one ahead of the levels index: i = 0 makes "island2" in levels[1], and i = 3
  // makes "island5" in levels[4]. levels[0] is the first island's place, so levels needs five
  // places.
  for (std::size_t i = 0; i < kUpperIslands.size(); ++i) {
    const IslandScenery& island = kUpperIslands[i];
    engine::GameObject& look = scene.createObject(std::string("island") + std::to_string(i + 2), farm.field);
    look.setLocalPosition(island.centre);
    auto& sprite = look.addComponent<engine::SpriteRenderer>(island.picture, island.size);
    // Shares the first island's draw order, so a higher level's picture also stays beneath the
    // field's objects.
    sprite.sortingOrder = farm.island != nullptr ? farm.island->sortingOrder : -1000;
    look.setActive(false);
    control.levels[i + 1] = &look;
  }
  engine::Camera* camera = farm.camera;
  const jsonfielddata* grid = control.fielddata;
  // Copies the two pointers instead of capturing farm, and does nothing if either is null. The
  // camera is fitted to the lattice as it stands at the time of the call.
  control.raised = [camera, grid] {
    if (camera != nullptr && grid != nullptr) lookAtWholeLattice(*camera, *grid);
  };
  // The shop step looks for the levelupbutton on this object.
  farm.saveKeeper->islandup = &control.gameObject();
}

// The panel's first three entry lists go to the keeper in order, so a change in their order would
// attach the locks to other shop pages.
void linkShopToProgress(FarmScene& farm, const ShopPanel& panel) {
  farm.saveKeeper->shop1 = panel.entryLists[0];
  farm.saveKeeper->shop2 = panel.entryLists[1];
  farm.saveKeeper->shop3 = panel.entryLists[2];
}

// Runs after the inventory step, which sets the pane and medal lists in the keeper, and after the
// herd step for animalUp. With no pane there is nothing to build around, and the step ends early.
void buildAchievements(FarmScene& farm) {
  jsonsave& keeper = *farm.saveKeeper;
  auto* pane = keeper.achieve != nullptr ? keeper.achieve->getComponent<left>() : nullptr;
  if (pane == nullptr) return;
  AchieveParts parts;
  parts.hud = farm.duckUIobj;
  parts.pageCanvas = farm.pageCanvas;
  parts.lists = {keeper.medallist1, keeper.medallist2, keeper.medallist3};
  parts.pane = pane;
  parts.medals = &farm.content->medals;
  parts.items = &farm.content->items;
  parts.farm = farm.state;
  const AchieveWindow window = buildAchieveWindow(parts);

  // The pane's links are filled after the window is built; a counter that is not found is stored
  // as null.
  pane->moneyobj = counterAt<money>(farm.duckUIobj, kCoinCounter);
  pane->gemobj = counterAt<Gem>(farm.duckUIobj, kGemCounter);
  pane->feedobj = counterAt<feeding>(farm.duckUIobj, kFeedCounter);
  // The house and the herd control are optional: if one was not built, the pane's pointer is left
  // as it was.
  if (keeper.houseobj != nullptr) pane->house = keeper.houseobj->getComponent<house>();
  if (keeper.animalUp != nullptr) pane->animalup = keeper.animalUp->getComponent<animalnumup>();
  if (farm.camera != nullptr) {
    pane->houseShow = farm.camera->gameObject().getComponent<HouseUpEffect>();
    // The house effect gets the achievement window's HUD button, which exists only now.
    if (pane->houseShow != nullptr) pane->houseShow->achieve = window.hudButton;
  }
}

}  // namespace game
