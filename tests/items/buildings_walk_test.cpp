// Ducks on the real farm walk around every building rather than through it: a duck one stride
// short of a building's lattice point, drawn a walk towards it, stays where it is.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "items/real_farm_fixture.hpp"

namespace farmtest {
namespace {

struct BuildingCase {
  std::string what;
  std::string name;  // the building's body on the field
};

void PrintTo(const BuildingCase& c, std::ostream* out) { *out << c.what; }

class DucksWalkAroundBuildings : public RealFarmFixture, public ::testing::WithParamInterface<BuildingCase> {
 protected:
  game::duckCondition& someDuck() {
    for (engine::GameObject* member : farm().chickobjlist->children())
      if (auto* duck = member->getComponent<game::duckCondition>(); duck != nullptr && duck->walker != nullptr)
        return *duck;
    ADD_FAILURE() << "the new farm has no duck";
    throw std::runtime_error("no duck");
  }
  // Puts the duck one stride short of `target` along walk `draw` and lets it choose that walk.
  bool walksInto(game::duckCondition& walker, engine::Vec3 target, int draw) {
    const engine::Vec2 step = game::kDuckWalks[static_cast<std::size_t>(draw - 1)].direction;
    walker.gameObject().setPosition({target.x - step.x, target.y - step.y, walker.gameObject().position().z});
    walker.fullfeed = 1000;
    walker.walker->moveTrue = true;  // resting, so the next step chooses a walk
    walker.walker->notcol = false;
    walker.walker->timenum = 0.01f;
    scene().random().useScript({draw, 11});
    fixedSteps(1);
    return walker.walker->notcol;
  }
};

TEST_P(DucksWalkAroundBuildings, ADuckNextToItTurnsAwayInEveryDirection) {
  engine::GameObject* body = farm().field->findChild(GetParam().name);
  ASSERT_NE(body, nullptr) << GetParam().name;
  game::duckCondition& walker = someDuck();
  const engine::Vec3 at = body->position();
  for (int draw = 1; draw <= 4; ++draw) {
    EXPECT_FALSE(walksInto(walker, at, draw)) << GetParam().name << " walked into along " << draw;
    // With the building put away the same walk goes ahead: it was the building that stood
    // in the way, not something else on the field.
    body->setActive(false);
    EXPECT_TRUE(walksInto(walker, at, draw)) << "something else blocks walk " << draw << " near " << GetParam().name;
    body->setActive(true);
  }
}

INSTANTIATE_TEST_SUITE_P(Buildings, DucksWalkAroundBuildings,
                         ::testing::Values(BuildingCase{"coinHouse", "house"},
                                           BuildingCase{"windmill", "windmill"},
                                           BuildingCase{"shop", "shopBuilding"},
                                           BuildingCase{"storageBox", "storagebox"}),
                         [](const ::testing::TestParamInfo<BuildingCase>& p) { return p.param.what; });

}  // namespace
}  // namespace farmtest
