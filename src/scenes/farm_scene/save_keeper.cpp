/*
 * Creates the jsonsave component on its own scene object and gives it the field parents,
 * catalogues, farm state and key it works with, plus a banner for failed saves. It has to run
 * before the steps that write their own objects into farm.saveKeeper, since they use that pointer
 * without a check.
 */
#include "scenes/farm_scene/save_keeper.hpp"

#include "common/page_parts.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/cycle/save_notice.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "scenes/scene_widgets.hpp"

namespace game {
namespace {

// A banner just under the counters, above every page; it takes no touch, so the farm stays
// playable while it shows.
SaveNotice& buildSaveNotice(FarmScene& farm) {
  // The cover canvas is preferred; the page canvas takes the banner when there is none.
  engine::GameObject& canvas = farm.coverCanvas != nullptr ? *farm.coverCanvas : *farm.pageCanvas;
  // The controller stays on this active holder while the banner below it is hidden and shown.
  engine::GameObject& holder = engine::createWidget(canvas, "SaveNotice", {0, 0});
  auto& notice = holder.addComponent<SaveNotice>();
  engine::GameObject& banner =
      engine::createWidget(holder, "saveFailed", {1800, 150}, {0, engine::kCanvasHeight / 2 - 260});
  auto& ground = banner.addComponent<engine::Image>();
  ground.color = palette::withAlpha(palette::dim, 0.85f);
  // Both the background and the text must give up touches; either one alone would still catch
  // them.
  ground.raycastTarget = false;
  auto& text = pageparts::addText(banner, "text", SaveNotice::kText, 56, {1750, 130}, {0, 0},
                                  engine::Color{1, 1, 1, 1});
  text.raycastTarget = false;
  banner.setActive(false);
  notice.banner = &banner;
  return notice;
}

}  // namespace

void buildSaveKeeper(FarmScene& farm) {
  engine::GameObject& holder = farm.scene->createObject("jsonsave");
  auto& keeper = holder.addComponent<jsonsave>();
  keeper.itemlistobj = farm.itemlistobj;
  keeper.itemdatalist = farm.itemdatalist;
  keeper.cropitemlist = farm.cropitemlist;
  keeper.cropdatalist = farm.cropdatalist;
  keeper.treeitemlist = farm.treeitemlist;
  keeper.chickdatalist = farm.chickdatalist;
  keeper.chickobjlist = farm.chickobjlist;
  keeper.duckUIobj = farm.duckUIobj;
  keeper.jsonAES.key = farm.content->saveKey;
  keeper.farm = farm.state;
  SaveNotice& notice = buildSaveNotice(farm);
  // The keeper knows the notice only through this callback, which refers to the component and not
  // to a local.
  keeper.saveFailed = [&notice] { notice.show(); };
  farm.saveKeeper = &keeper;
}

}  // namespace game
