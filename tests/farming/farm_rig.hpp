#pragma once
// The real farm scene, built headless from the real content, with the inventory put away so
// taps reach the field, and the handful of moves farming tests make: put units into the
// inventory, choose a quick slot, tap a field point, plant a crop of a kind somewhere.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "farming/appletree.hpp"
#include "farming/seeditem.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "support/engine_fixture.hpp"

namespace game {
class rayCamera;
class slot;
class feeding;
}  // namespace game

namespace farmingtest {

// Records the bounds of every draw and answers with chosen values (else the lower bound).
class BoundsRecorder : public engine::RandomSource {
 public:
  explicit BoundsRecorder(std::vector<int> answers, std::vector<std::pair<int, int>>* asked)
      : answers_(std::move(answers)), asked_(asked) {}
  int draw(int lo, int hi) override {
    asked_->emplace_back(lo, hi);
    return next_ < answers_.size() ? answers_[next_++] : lo;
  }
  float drawFloat(float lo, float) override { return lo; }

 private:
  std::vector<int> answers_;
  std::vector<std::pair<int, int>>* asked_;
  std::size_t next_ = 0;
};

// Names the cases of a parameter table by their `what` (already a valid test name).
struct ByWhat {
  template <class Info>
  std::string operator()(const Info& info) const {
    return info.param.what;
  }
};

class FarmRig : public testsupport::EngineFixture {
 protected:
  FarmRig();

  game::FarmScene& farm() { return *farm_; }
  game::rayCamera& dispatcher();
  game::slot& slotAt(int index);
  std::int32_t countOf(int code);  // units of `code` across the inventory
  game::feeding& feed();

  // Adds `units` of item `code` through the dispatcher's Additem, as a harvest or purchase does.
  void give(int code, int units);
  // Fills every free slot with one unit of a kind nobody grows (decorations from code 20 up).
  void fillInventory();
  // Taps the quick slot / inventory slot `index` (slots 6..17 through the opened panel).
  void chooseQuickSlot(int index);

  // Field objects.
  std::vector<game::seeditem*> crops();
  std::vector<game::appletree*> trees();
  std::vector<engine::GameObject*> wateredGround();
  // A new crop of `produce` from the crop list at `at`, as planting or a restore makes it.
  game::seeditem& plant(int produce, engine::Vec3 at);
  game::appletree& placeTree(int code, engine::Vec3 at);

  // The timer panels and the pages.
  engine::GameObject& cropPanel();
  engine::GameObject& treePanel();
  std::string labelOf(engine::GameObject& panel);
  engine::GameObject& hudButton(const std::string& name);
  engine::GameObject* windmill();
  engine::GameObject& windmillPage();

  int soundCount(const std::string& name) const;
  void useRandom(std::vector<int> answers) {
    scene().random().useSource(std::make_unique<BoundsRecorder>(std::move(answers), &draws));
  }
  std::vector<std::pair<int, int>> draws;

  // A free lattice point away from the house, windmill and starting ducks.
  static engine::Vec3 freeCell(int row, int column);

 private:
  game::FarmScene* farm_ = nullptr;
};

}  // namespace farmingtest
