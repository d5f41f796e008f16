/*
 * Sets up duck composing by building its pages and then linking the panel to what earlier steps
 * left in the FarmScene and the save keeper. The links run both ways: the panel learns of the
 * wallet, the ducks, the house and the stamp check, while the herd control, the candidate list and
 * the duck panel learn of the composing panel. Several of these links are made only if their
 * target exists.
 */
#include "scenes/farm_scene/compose_farm_step.hpp"

#include "common/farm_state.hpp"
#include "ducks/burst_effect.hpp"
#include "ducks/compose/compose_pages.hpp"
#include "ducks/compose/duck_compose.hpp"
#include "ducks/compose/ducklist.hpp"
#include "ducks/duck_catalogue.hpp"
#include "ducks/duck_prefab.hpp"
#include "ducks/herd/animalnumup.hpp"
#include "ducks/house.hpp"
#include "ducks/panel/duckfeedslider.hpp"
#include "ducks/wallet_builder.hpp"
#include "eggs/stamp_check.hpp"
#include "engine/scene/game_object.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kBurstSize{2.4f, 2.4f};

}  // namespace

void buildCompose(FarmScene& farm) {
  const catalog::PageTexts& texts = farm.content->pages;
  duckCompose& compose = buildComposePages(*farm.pageCanvas, {texts.moneyLack, texts.herdFull});
  compose.state = farm.state;
  compose.ducknum = farm.state->animalnum;
  compose.moneyobj = walletOf(farm.duckUIobj).coins;
  compose.duckcollectOBJ = farm.chickdatalist;
  compose.duckcollect = farm.chickobjlist;
  compose.buttonfol = farm.stampCheck;
  compose.failEffect = &buildBurstEffect(*farm.field, "composeFailEffect", "fx/burst_plain", kBurstSize);
  compose.goodEffect = &buildBurstEffect(*farm.field, "composeGoodEffect", "fx/burst_success", kBurstSize);
  // The house component sits on the object the house step gave the keeper; if that is null, the
  // panel's house link is left untouched.
  if (farm.saveKeeper->houseobj != nullptr) compose.houseobj = farm.saveKeeper->houseobj->getComponent<house>();
  if (farm.saveKeeper->animalUp != nullptr) {
    if (auto* herd = farm.saveKeeper->animalUp->getComponent<animalnumup>()) herd->compose = &compose;
  }

  auto& candidates = farm.chickobjlist->addComponent<ducklist>();
  // The list is found by its path under the scroll, so renaming any object on that path breaks
  // this lookup.
  candidates.Composelist = compose.scroll->findChild("window/candidates/Composelist");
  candidates.composer = &compose;

  // The duck panel's compose control hands its duck over from now on.
  auto* catalogue = farm.chickdatalist->getComponent<DuckCatalogue>();
  // The duck panel is reached through the catalogue's links, so a missing catalogue, panel object
  // or slider skips the handover without an error.
  engine::GameObject* panelObject = catalogue != nullptr ? catalogue->links->duckUI : nullptr;
  if (auto* panel = panelObject != nullptr ? panelObject->getComponent<duckfeedslider>() : nullptr) {
    panel->composeDirect = &compose.gameObject();
    panel->composescroll = compose.scroll;
  }
}

}  // namespace game
