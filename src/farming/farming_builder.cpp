/*
 * Assembles the farming parts and lays out the starting farm. buildFarmingParts creates the shared
 * links first, fills them with the panels, sounds and feedback, and only then makes the templates
 * that read them; the tool button, feed page and windmill follow. layOutStartingFarm runs
 * afterwards, since it copies the templates held in FarmingParts. Templates are also written into
 * the item records, which ties a seed or tree item to what it becomes on the field.
 */
#include "farming/farming_builder.hpp"

#include <algorithm>

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/selectable.hpp"
#include "farming/axescript.hpp"
#include "farming/crop_prefab.hpp"
#include "farming/crop_ui.hpp"
#include "farming/farming_links.hpp"
#include "farming/feed_page.hpp"
#include "farming/harvest_feedback.hpp"
#include "farming/tree_prefab.hpp"
#include "farming/tree_ui.hpp"
#include "farming/wetbottom.hpp"
#include "farming/windmill.hpp"
#include "field/building.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"

namespace game {
namespace {

// Goes from code to catalogue entry, then icon, then item record; a gap at any step gives null,
// and the callers then skip the link.
item* itemRecordOf(engine::GameObject* itemdatalist, int code) {
  if (itemdatalist == nullptr) return nullptr;
  engine::GameObject* entry = catalogueEntryOf(*itemdatalist, code);
  engine::GameObject* icon = entry != nullptr ? catalogueIconOf(*entry) : nullptr;
  return icon != nullptr ? icon->getComponent<item>() : nullptr;
}

// Puts a controller on the panel's root and has both the backdrop and the close button call its
// close method. Control needs a `drag` member and a close method without arguments. The actions
// hold a plain pointer to the controller, so they rely on it living as long as the buttons can be
// pressed.
template <class Control>
Control& closedBy(TimerPanel& panel, void (Control::*close)(), engine::GameObject* drag) {
  auto& control = panel.root->addComponent<Control>();
  control.drag = drag;
  Control* owner = &control;
  panel.backdropButton->addAction([owner, close] { (owner->*close)(); });
  panel.closeButton->addAction([owner, close] { (owner->*close)(); });
  return control;
}

// The panels' sounds live on an object that is always shown: a hidden panel plays nothing.
void buildPanels(const FarmingScene& scene, engine::GameObject& sounds, FarmingParts& parts) {
  FarmingLinks& links = *parts.links;
  parts.cropPanel = buildTimerPanel(*scene.pageCanvas, "cropUI");
  parts.treePanel = buildTimerPanel(*scene.pageCanvas, "treeUI");
  parts.cropPanelControl = &closedBy(parts.cropPanel, &cropUI::Click, scene.drag);
  parts.treePanelControl = &closedBy(parts.treePanel, &treeUI::backclick, scene.drag);
  // Closing says so, as every page of the farm does.
  auto& closeSound = sounds.addComponent<engine::Sound>("close");
  // This is a second action beside the one from closedBy, and only the close buttons get it; the
  // backdrops do not.
  parts.cropPanel.closeButton->addAction([&closeSound] { closeSound.play(); });
  parts.treePanel.closeButton->addAction([&closeSound] { closeSound.play(); });
  links.cropPanel = parts.cropPanel.root;
  links.treePanel = parts.treePanel.root;
  links.treesound = &sounds.addComponent<engine::Sound>("farm");
}

void buildTemplates(const FarmingScene& scene, const FarmingContent& content, FarmingParts& parts) {
  parts.wetBottom = makeWetBottomPrefab();
  if (content.crops != nullptr) {
    for (const catalog::CropKind& kind : content.crops->kinds) {
      engine::PrefabPtr prefab = makeCropPrefab(kind, parts.links);
      // The position here is the catalogue's order, while layOutStartingFarm looks crops up by
      // code - 11. The catalogue must therefore list the produce codes from 11 upwards without
      // gaps.
      parts.crops.push_back(prefab);
      // The crop list holds one (never woken) copy per kind, in produce order.
      if (scene.cropdatalist != nullptr) engine::instantiate(prefab, *scene.cropdatalist);
      // A unit of the seed becomes this crop when it is planted.
      if (item* seed = itemRecordOf(scene.itemdatalist, kind.seed)) seed->ItemPrefab = prefab;
    }
  }
  if (content.trees != nullptr) {
    for (const catalog::TreeKind& kind : content.trees->kinds) {
      TreeLook look;
      // A tree with no item entry keeps TreeLook's default tiles. Otherwise the footprint width is
      // used, raised to 1 if it is smaller.
      if (content.items != nullptr && content.items->hasCode(kind.code))
        look.tiles = std::max(1, content.items->byCode(kind.code).footprint.width);
      engine::PrefabPtr prefab = makeTreePrefab(kind, look, parts.links);
      parts.trees.push_back(prefab);
      if (item* record = itemRecordOf(scene.itemdatalist, kind.code)) record->ItemPrefab = prefab;
    }
  }
}

}  // namespace

// field, pageCanvas and hud must be set, as they are used without a test. The catalogues, the
// lists and the feed counter may be null, and what depends on them is then left out.
FarmingParts buildFarmingParts(const FarmingScene& scene, const FarmingContent& content,
                          FarmingToolChoice& tool, InventoryChoice& inventory) {
  FarmingParts parts;
  parts.links = std::make_shared<FarmingLinks>();
  parts.links->itemdatalist = scene.itemdatalist;
  parts.links->drag = scene.drag;

  // One object under the field carries both the panel sounds and the harvest feedback, so it has
  // to exist before the panels are built.
  engine::GameObject& feedbackHolder = scene.field->scene().createObject("harvestFeedback", scene.field);
  buildPanels(scene, feedbackHolder, parts);
  parts.feedback = &buildHarvestFeedback(feedbackHolder, {scene.field, scene.pageCanvas});
  parts.links->feedback = parts.feedback;

  // The links must be complete by now, because this call already places crop copies in the crop
  // list and those take their panel, drag and feedback from them.
  buildTemplates(scene, content, parts);

  const ToolButton button = buildToolButton(*scene.hud, tool);
  parts.tool = button.tool;
  parts.toolButton = button.button;

  // The page and the windmill are built together or not at all, since the mill is given the page's
  // container. Without them feedPage and windmill stay null.
  if (content.feed != nullptr && scene.feedCounter != nullptr) {
    parts.feedPage = std::make_shared<FeedPageParts>(
        buildFeedPage(*scene.pageCanvas, *content.feed, inventory, *scene.feedCounter));
    parts.feedPage->page->drag = scene.drag;
    const WindmillBuilding mill = buildWindmill(*scene.field, content.windmillBase, *parts.feedPage->container);
    mill.tap->drag = scene.drag;
    parts.windmill = mill.body;
  }
  return parts;
}

void layOutStartingFarm(const FarmingScene& scene, const FarmingParts& parts,
                        const catalog::TreeCatalog& trees, const FarmingStart& start) {
  if (scene.itemparent != nullptr && parts.wetBottom) {
    // Only x and y come from the start data. Watered ground gets depth -2 and plants -3, which
    // puts the plants nearer a camera at the default -10.
    for (const engine::Vec3& at : start.wateredGround)
      engine::instantiate(parts.wetBottom, *scene.itemparent, {at.x, at.y, kWateredDepth});
  }
  if (scene.cropparent != nullptr) {
    for (const FarmingStart::Planted& crop : start.crops) {
      const auto index = static_cast<std::size_t>(crop.code - 11);
      // Codes 11 and 16 give positions 0 and 5. A code below 11 would wrap to a huge unsigned
      // index, so it is tested by itself; codes without a template are skipped.
      if (crop.code < 11 || index >= parts.crops.size()) continue;
      engine::instantiate(parts.crops[index], *scene.cropparent, {crop.at.x, crop.at.y, kPlantedDepth});
    }
  }
  if (scene.treeparent != nullptr) {
    for (const FarmingStart::Planted& tree : start.trees) {
      // Trees are found by comparing codes, because parts.trees follows the catalogue's order. The
      // loop stops at the shorter list, so a catalogue longer than the built templates cannot
      // index past them, and an unknown code places nothing.
      for (std::size_t i = 0; i < trees.kinds.size() && i < parts.trees.size(); ++i) {
        if (trees.kinds[i].code != tree.code) continue;
        engine::instantiate(parts.trees[i], *scene.treeparent, {tree.at.x, tree.at.y, kPlantedDepth});
        break;
      }
    }
  }
}

}  // namespace game
