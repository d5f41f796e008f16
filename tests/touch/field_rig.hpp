#pragma once
// The inventory rig plus what taps on the field reach: ground tiles, stand-ins for the objects
// other folders own (buildings, crops, trees, eggs …) that record what the dispatcher asks of
// them, and a real duck from our catalogue with the real duck panel and wallet counters.
#include <string>
#include <vector>

#include "ducks/duck_prefab.hpp"
#include "ducks/panel/duck_panel_page.hpp"
#include "common/tap_targets.hpp"
#include "items/inventory_rig.hpp"
#include "catalog/duck_catalog.hpp"

namespace game {
class duck;
class duckCondition;
class feeding;
class money;
}  // namespace game

namespace testsupport {

// Records every call in `calls`, as "name" or "name:args".
class RecordingTarget : public engine::Component,
                        public game::BuildingTap,
                        public game::ShopTap,
                        public game::CropTap,
                        public game::TreeTap,
                        public game::EggTap,
                        public game::BoxTap,
                        public game::BuildingMoveTap {
 public:
  std::vector<std::string>* calls = nullptr;
  // Crop and tree values.
  int code = 12;
  int category = 2;
  int extra = 0;
  bool apples = false;
  engine::GameObject* icon = nullptr;

  void build() override { note("build"); }
  void pricedef() override { note("pricedef"); }
  void shopIslandLockCheck() override { note("shopIslandLockCheck"); }
  void checkItemLock() override { note("checkItemLock"); }
  void UItrue() override { note("UItrue"); }
  void setUIbool(bool shown) override { note(shown ? "UIbool:true" : "UIbool:false"); }
  std::int32_t producecode() const override { return code; }
  std::int32_t producecategory() const override { return category; }
  std::int32_t extraunits() const override { return extra; }
  engine::GameObject* produceicon() const override { return icon; }
  bool bearing() const override { return apples; }
  void UIdef() override { note("UIdef"); }
  std::int32_t fruitcode() const override { return code; }
  engine::GameObject* fruiticon() const override { return icon; }
  void appleX() override {
    note("appleX");
    apples = false;
  }
  void eggUITrue() override { note("eggUITrue"); }
  std::int32_t eggcode() const override { return code; }
  void boxdef() override { note("boxdef"); }
  void movedef(engine::Vec3 position) override;

 private:
  void note(std::string what) {
    if (calls) calls->push_back(std::move(what));
  }
};

// What the rig's duck panel says when the feed runs short.
inline constexpr const char* kFeedLackText = "사료가 부족해요!";

class FieldRig : public InventoryRig {
 protected:
  FieldRig();

  // A ground tile at the point (tag "bottom", depth −1).
  engine::GameObject& tile(engine::Vec2 at);
  // A field object with a collider and a recording stand-in, at (x, y, z).
  RecordingTarget& target(const std::string& tag, engine::Vec3 at, engine::GameObject* parent = nullptr);
  // A real duck of kind `code` under the field duck collection.
  game::duckCondition& duckAt(int code, engine::Vec3 at);
  // Puts a stack of `code` (with a placeable template) into slot 0 and chooses it.
  void chooseWithTemplate(int code, int units = 3);
  int childCount(const engine::GameObject* parent) const;
  float cameraSize();

  std::vector<std::string> calls;
  game::DuckPanelPage panel;
  game::feeding* feed = nullptr;
  game::money* coins = nullptr;
  game::catalog::DuckCatalog duckKinds;
  std::shared_ptr<game::DuckSceneLinks> links;
  engine::PrefabPtr placeable;      // what a placed unit becomes
  engine::PrefabPtr wetGround;      // watered ground
};

}  // namespace testsupport
