/*
 * Builds the tap dispatcher, the item catalogue list, the medal lists, the inventory and the duck
 * panel, and shares them with later steps through FarmScene and the save keeper. The dispatcher
 * comes first, since the inventory page is built around it. The starting stacks are added in a
 * separate step, because they need field templates that other builders provide. The duck panel is
 * wired both to the catalogue's links and to the ducks already on the field.
 */
#include "scenes/farm_scene/inventory_farm_steps.hpp"

#include <cstddef>

#include "ducks/duck_catalogue.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/feeding.hpp"
#include "ducks/money.hpp"
#include "ducks/panel/duck_panel_page.hpp"
#include "ducks/panel/duckfeedslider.hpp"
#include "ducks/wallet_builder.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/view/camera.hpp"
#include "touch/ray_camera.hpp"
#include "items/catalogue_icon.hpp"
#include "items/inventory_page.hpp"
#include "items/item.hpp"
#include "items/item_catalogue_list.hpp"
#include "items/slotselect.hpp"
#include "progress/medal/left.hpp"
#include "progress/medal/medal.hpp"
#include "progress/medal/medal_board.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/edit_farm_steps.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"

namespace game {
namespace {

// The dispatcher goes on the camera's own object, where the farming and herd steps look it up. The
// field parents it is given must already exist.
rayCamera& buildDispatcher(FarmScene& farm) {
  engine::GameObject& cameraObject = farm.camera->gameObject();
  rayCamera& dispatcher = cameraObject.addComponent<rayCamera>();
  dispatcher.farm = farm.state;
  dispatcher.itemparent = farm.itemlistobj;
  dispatcher.treeparent = farm.treeitemlist;
  dispatcher.cropparent = farm.cropitemlist;
  dispatcher.duckparent = farm.chickobjlist;
  dispatcher.farmAudio = &cameraObject.addComponent<engine::Sound>("farm");
  return dispatcher;
}

// Copies catalogue records into the medals the board has already made. The catalogue numbers its
// lists from 1 and the board from 0, while the index within a list counts from 0 in both:
// board.medals[0][3] is filled from catalogue.at(1, 3).
void fillMedals(MedalBoard& board, const catalog::MedalCatalog& catalogue) {
  for (std::size_t list = 0; list < board.medals.size(); ++list) {
    for (std::size_t index = 0; index < board.medals[list].size(); ++index) {
      const int listNumber = static_cast<int>(list) + 1;
      // A medal without a catalogue record keeps the values it was built with.
      if (!catalogue.has(listNumber, static_cast<int>(index))) continue;
      const catalog::Medal& from = catalogue.at(listNumber, static_cast<int>(index));
      medal& to = *board.medals[list][index];
      to.name = from.name;
      to.condition = from.condition;
      to.reward1txt = from.reward1txt;
      to.reward2txt = from.reward2txt;
      to.maxnum = from.maxnum;
      to.num1 = from.num1;
      to.num2 = from.num2;
      to.reward1 = from.reward1;
      to.reward2 = from.reward2;
      // assign replaces the old codes, so filling a medal twice does not double its list.
      to.codelist.assign(from.codelist.begin(), from.codelist.end());
    }
  }
}

// Adds each stack unit by unit through the dispatcher's Additem: a count of 3 makes three calls, a
// count of 0 none.
void addStartingInventory(rayCamera& dispatcher, const engine::GameObject& itemdatalist,
                          const catalog::FarmStart& start) {
  for (const catalog::FarmStack& stack : start.inventory) {
    engine::GameObject* entry = catalogueEntryOf(itemdatalist, stack.code);
    engine::GameObject* icon = entry != nullptr ? catalogueIconOf(*entry) : nullptr;
    const auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
    // Covers three cases at once: no catalogue entry for the code, an entry without an icon, and
    // an icon without an item component. Such a stack is skipped and the rest still go in.
    if (record == nullptr) continue;
    // The target is set to this kind's icon before its first unit is added, and again for the next
    // stack.
    dispatcher.target.reset(icon);
    for (int unit = 0; unit < stack.count; ++unit)
      (void)dispatcher.Additem(stack.code, icon, record->Playeritem);
  }
}

// Ducks laid out before the panel existed (the starting farm) take it now; every later copy
// reads it from the catalogue's links.
void wireLaidOutDucks(const engine::GameObject& collection, const DuckSceneLinks& links) {
  // Members of the collection without a duckCondition are passed over.
  for (engine::GameObject* member : collection.children())
    if (auto* condition = member->getComponent<duckCondition>()) linkDuck(*condition, links);
}

}  // namespace

// Needs the save keeper, the HUD, the page canvas and the field parents. The order inside matters
// too: the catalogue list is built before templates are assigned to it, and the medal lists before
// the keeper is given them.
void buildInventory(FarmScene& farm) {
  rayCamera& dispatcher = buildDispatcher(farm);
  farm.dispatcher = &dispatcher;
  (void)buildItemCatalogueList(*farm.itemdatalist, farm.content->items);
  assignFieldTemplates(farm);  // before any unit reaches a slot: slots copy the template

  engine::GameObject& achievements = farm.scene->createObject("achievements");
  MedalBoard board = buildMedalBoard(achievements, *farm.state);
  fillMedals(board, farm.content->medals);
  // The dispatcher gets the second and third lists; the save keeper below gets all three.
  dispatcher.medallist2 = board.lists[1];
  dispatcher.medallist3 = board.lists[2];

  const InventoryPage page = buildInventoryPage(*farm.duckUIobj, *farm.pageCanvas, dispatcher);
  farm.inventory = page.panel;
  farm.quickBar = page.quickBar;
  // The quick bar's frame may be missing, and FarmScene then holds null for it.
  farm.quickFrame = page.quickFrame != nullptr ? &page.quickFrame->gameObject() : nullptr;
  farm.inventoryButton = page.director;

  jsonsave& keeper = *farm.saveKeeper;
  keeper.inventory = page.panel;
  keeper.raycamera = &dispatcher;
  keeper.itemdatalist = farm.itemdatalist;
  keeper.medallist1 = board.lists[0];
  keeper.medallist2 = board.lists[1];
  keeper.medallist3 = board.lists[2];
  // buildAchievements later finds its pane through this pointer and builds nothing if it is null.
  keeper.achieve = &board.pane->gameObject();
}

void buildStartingInventory(FarmScene& farm) {
  // Last of the builders: every kind's field template is known by now, and a stack takes its
  // template from the icon when it is opened.
  if (farm.dispatcher == nullptr) return;
  // The stacks go through the dispatcher that buildInventory left in FarmScene; without one the
  // inventory stays as it is.
  addStartingInventory(*farm.dispatcher, *farm.itemdatalist, farm.content->farm);
}

void buildDuckPanel(FarmScene& farm) {
  const WalletHud wallet = walletOf(farm.duckUIobj);
  const DuckPanelPage page = buildDuckPanelPage(*farm.pageCanvas, wallet.feed, wallet.coins,
                                                farm.content->pages.feedLack);
  // Set before the catalogue check, so the slider knows its ducks even when the links cannot be
  // made.
  page.slider->duckcollection = farm.chickobjlist;
  auto* catalogue = farm.chickdatalist->getComponent<DuckCatalogue>();
  if (catalogue == nullptr) return;
  // The catalogue's links get the panel first, because the ducks already laid out are then wired
  // from those same links.
  linkDuckPanel(page, *catalogue->links);
  wireLaidOutDucks(*farm.chickobjlist, *catalogue->links);
}

}  // namespace game
