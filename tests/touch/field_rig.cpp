#include "touch/field_rig.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/feeding.hpp"
#include "ducks/money.hpp"
#include "engine/platform/atomic_file.hpp"
#include "items/inven_director.hpp"
#include "items/item.hpp"
#include "items/slot.hpp"

namespace testsupport {
namespace {

// The expectation is not fatal, so the "{}" fallback gives the parser valid JSON even when the
// file can't be read.
game::catalog::DuckCatalog loadDuckKinds() {
  const auto text = engine::readWholeFile(std::string(DUCKISLE_CONTENT_DIR) + "/data/ducks.json");
  EXPECT_TRUE(text.has_value());
  return game::catalog::loadDuckCatalog(nlohmann::json::parse(text.value_or("{}")));
}

void buildPlaced(engine::GameObject& root, const engine::Prefab&) {
  root.addComponent<engine::SpriteRenderer>("items/item020");
}

// The trigger box lets a later tap hit the watered ground itself. It is smaller than the box of a
// tile.
void buildWet(engine::GameObject& root, const engine::Prefab&) {
  root.addComponent<engine::SpriteRenderer>("world/tile_watered");
  engine::Collider::addBox(root, {0.8f, 0.5f}).setTrigger(true);
}

}  // namespace

// Depth is left out of the record: (1.5, 2.5, -3) reads "movedef:1.5,2.5".
void RecordingTarget::movedef(engine::Vec3 position) {
  note(fmt::format("movedef:{},{}", position.x, position.y));
}

FieldRig::FieldRig() : duckKinds(loadDuckKinds()), links(std::make_shared<game::DuckSceneLinks>()) {
  engine::Scene::BuildBatch batch(scene());
  engine::GameObject& wallet = scene().createObject("wallet");
  feed = &wallet.addComponent<game::feeding>();
  coins = &wallet.addComponent<game::money>();
  // The counters' labels, as the player reads them on the heads-up display.
  feed->itemnumtext = &engine::createWidget(canvas(), "feedLabel", {200, 60}).addComponent<engine::Text>("0");
  coins->itemnumtext = &engine::createWidget(canvas(), "coinLabel", {200, 60}).addComponent<engine::Text>("0");
  panel = game::buildDuckPanelPage(*pages, feed, coins, kFeedLackText);
  // duckAt passes this same links object to its prefabs, so the panel is linked before a duck is
  // made.
  game::linkDuckPanel(panel, *links);
  placeable = engine::makePrefab("placed", "item", buildPlaced);
  wetGround = engine::makePrefab("wetbottom", "wetbottom", buildWet);
  dispatcher().farmBottom = wetGround;
  dispatcher().farmAudio = &scene().mainCamera()->gameObject().addComponent<engine::Sound>("farm");
  // The inventory panel starts open; close it so the field takes taps.
  page.panel->setActive(false);
  // The director keeps its own open flag beside the panel's active state, so both are set.
  page.director->state = false;
}

engine::GameObject& FieldRig::tile(engine::Vec2 at) {
  engine::GameObject& ground = scene().createObject("tile", &scene().createObject("ground"));
  ground.setTag("bottom");
  ground.setPosition({at.x, at.y, -1});
  engine::Collider::addBox(ground, {1.8f, 1.2f}).setTrigger(true);
  return ground;
}

RecordingTarget& FieldRig::target(const std::string& tag, engine::Vec3 at, engine::GameObject* parent) {
  engine::GameObject& object = scene().createObject(tag, parent);
  object.setTag(tag);
  object.setPosition(at);
  engine::Collider::addBox(object, {0.8f, 0.8f}).setTrigger(true);
  auto& recording = object.addComponent<RecordingTarget>();
  recording.calls = &calls;
  return recording;
}

// Codes count from 1 while the list counts from 0: code 3 reads entry 2.
game::duckCondition& FieldRig::duckAt(int code, engine::Vec3 at) {
  const auto& kind = duckKinds.kinds.at(static_cast<std::size_t>(code - 1));
  engine::GameObject& copy = engine::instantiate(game::makeDuckPrefab(kind, links), *duckparent, at);
  auto& condition = *copy.getComponent<game::duckCondition>();
  condition.duckproduct = true;
  return condition;
}

// Chooses by setting the dispatcher directly, without a tap on a slot. Choice 0 is right only if
// the stack lands in slot 0, so call this on an empty inventory.
void FieldRig::chooseWithTemplate(int code, int units) {
  iconOf(code).getComponent<game::item>()->ItemPrefab = placeable;
  add(code, units);
  dispatcher().Playeritem = categoryOf(code);
  dispatcher().Choice = 0;
}

int FieldRig::childCount(const engine::GameObject* parent) const {
  int live = 0;
  // A destroyed object may still be listed under its parent, so it is skipped.
  for (const engine::GameObject* child : parent->children())
    if (!child->isDestroyed()) ++live;
  return live;
}

float FieldRig::cameraSize() { return scene().mainCamera()->orthographicSize; }

}  // namespace testsupport
