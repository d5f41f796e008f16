#include "scenes/farm_scene/save_keeper.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"

namespace game {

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
  farm.saveKeeper = &keeper;
}

}  // namespace game
