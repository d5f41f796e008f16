/*
 * Makes eggs usable on the farm, from the template on the inventory icon to the manager that holds
 * the hatching effects. All egg templates share one set of scene links, holding the timer bubble
 * and the camera drag object. The stamp check is built next, because the manager needs a pointer
 * to it, and the save keeper and the dispatcher are finally told where the manager is.
 */
#include "scenes/farm_scene/egg_farm_steps.hpp"

#include <memory>

#include "common/page_parts.hpp"
#include "ducks/burst_effect.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "eggs/duck_egg_manager.hpp"
#include "eggs/duck_egg_ui.hpp"
#include "eggs/egg_prefab.hpp"
#include "eggs/new_duck_page.hpp"
#include "eggs/stamp_check.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

// One size for all four of the manager's bursts, whatever the outcome.
constexpr engine::Vec2 kBurstSize{2.4f, 2.4f};

// Every egg kind's inventory icon hands its field template to the stacks it opens.
void giveEggTemplates(FarmScene& farm, const std::shared_ptr<const EggSceneLinks>& links) {
  // Each kind's template is made with the same shared links, so no egg carries a bubble of its
  // own. Kinds without an icon or item record are skipped.
  for (const catalog::EggKind& kind : farm.content->eggs.kinds) {
    engine::GameObject* entry = catalogueEntryOf(*farm.itemdatalist, kind.code);
    engine::GameObject* icon = entry != nullptr ? catalogueIconOf(*entry) : nullptr;
    auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
    if (record != nullptr) record->ItemPrefab = makeEggPrefab(kind, links);
  }
}

StampCheck& buildStampCheck(FarmScene& farm) {
  engine::Scene& scene = *farm.scene;
  // The collection's flags; the collection book shows them as stamps.
  engine::GameObject& book = scene.createObject("collectionFlags");
  auto& basic = scene.createObject("collectionBtnFolder", &book).addComponent<butondirect>();
  auto& cafe = scene.createObject("cafeBtnFolder", &book).addComponent<CafeBtnDirect>();
  // The keeper is given the objects holding the flags, while the stamp check below keeps pointers
  // to the components on them.
  farm.saveKeeper->buttonfolder = &basic.gameObject();
  farm.saveKeeper->cafeFolder = &cafe.gameObject();

  const catalog::PageTexts& texts = farm.content->pages;
  engine::GameObject& holder = scene.createObject("stampCheck");
  auto& stamps = holder.addComponent<StampCheck>();
  stamps.duckFolder = farm.chickdatalist;
  stamps.collectionBtnFolder = &basic;
  stamps.cafeBtnFolder = &cafe;
  // Both announcement pages come from one builder and differ in name and message; the button text
  // is the same.
  stamps.newDuckPage = &buildNewDuckPage(*farm.pageCanvas, "newDuckPage", texts.newDuck, texts.goToBook);
  stamps.secretDuckPage = &buildNewDuckPage(*farm.pageCanvas, "secretDuckPage", texts.secretDuck, texts.goToBook);
  // The medal list is read from the keeper at this moment, so a list assigned to the keeper later
  // would not reach the stamp check.
  stamps.medallist = farm.saveKeeper->medallist1;
  stamps.goodAudio = &holder.addComponent<engine::Sound>("newkind");
  farm.stampCheck = &stamps;
  return stamps;
}

engine::GameObject& buildHerdFullPage(engine::GameObject& pageCanvas, const std::string& message) {
  engine::GameObject& page = engine::createWidget(pageCanvas, "duckFullPage", {1240, 640});
  page.addComponent<engine::Image>("ui/panel");
  pageparts::addText(page, "message", message, 60, {1060, 260}, {0, 80});
  // The button's callback copies this pointer; the page owns the button, so the pointer is good
  // whenever the button can be pressed.
  engine::GameObject* self = &page;
  pageparts::addButton(page, "ok", "확인", {360, 130}, {0, -190}).addAction([self] { self->setActive(false); });
  // The page starts hidden and waits for whoever holds its pointer to show it.
  page.setActive(false);
  return page;
}

}  // namespace

void buildEggs(FarmScene& farm) {
  // The links are filled in before any template is made, and the templates see them as const.
  // Shared ownership keeps them alive after this step returns, for as long as a template holds on
  // to them.
  auto links = std::make_shared<EggSceneLinks>();
  links->eggUI = &buildEggBubble(*farm.canvas);
  links->drag = farm.cameraDrag;
  // The bubble needs the drag object too, and it is found through the component on the bubble's
  // object.
  if (auto* bubble = links->eggUI->getComponent<DuckEggUIQuit>()) bubble->drag = farm.cameraDrag;
  giveEggTemplates(farm, links);

  StampCheck& stamps = buildStampCheck(farm);
  engine::GameObject& holder = farm.scene->createObject("EggManager");
  auto& manager = holder.addComponent<DuckEggManager>();
  manager.duckFolder = farm.chickdatalist;
  manager.duckCollect = farm.chickobjlist;
  manager.failEffect = &buildBurstEffect(*farm.field, "failEffect", "fx/burst_plain", kBurstSize);
  manager.goodEffect = &buildBurstEffect(*farm.field, "goodEffect", "fx/burst_success", kBurstSize);
  manager.secretEffect = &buildBurstEffect(*farm.field, "secretEffect", "fx/burst_secret", kBurstSize);
  manager.puddingEffect = &buildBurstEffect(*farm.field, "puddingEffect", "fx/burst_pudding", kBurstSize);
  manager.effectAudio = &holder.addComponent<engine::Sound>("eggcrack");
  manager.eggs = &farm.content->eggs;
  manager.stamps = &stamps;
  // The keeper and the dispatcher store the manager's object, not the component.
  farm.saveKeeper->eggManager = &holder;

  // The herd-full page is created only when there is a dispatcher to hold it.
  if (farm.dispatcher != nullptr) {
    farm.dispatcher->EggManager = &holder;
    farm.dispatcher->duckFullPage = &buildHerdFullPage(*farm.pageCanvas, farm.content->pages.herdFull);
  }
}

}  // namespace game
