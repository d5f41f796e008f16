// The tile builder lays one ground tile per lattice position; the fence keeps ducks on land.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "field/bottomprefqb.hpp"
#include "field/draw_order.hpp"
#include "field/ground_builder.hpp"
#include "field/island_edge.hpp"
#include "field/jsonfielddata.hpp"
#include "field/lattice_steps.hpp"
#include "support/engine_fixture.hpp"

namespace {

// Lays the ground of a field and checks it from two sides: where the tiles stand, and where the
// fence around them stops a walk. The grid holds the lattice positions, the tile builder turns
// them into tiles when it starts or when bottommake is called, and the fence follows the size of
// the field. To widen the field, datadef must fill the grid before bottommake reads it, and a
// frame follows before the result is examined. The last tests check the rule that turns height
// into draw order.
class GroundTilesTest : public testsupport::EngineFixture {
 protected:
  GroundTilesTest() {
    makeScene();
    ground_ = game::buildGround(scene().createObject("field"));
    frame();  // the tile builder starts
  }
  // A rebuild can leave destroyed tiles in the child list, so they are skipped; the rest keep
  // their child order, which lets tests match tile i with grid position i.
  std::vector<engine::GameObject*> liveTiles() const {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* tile : ground_.tileList->children())
      if (!tile->isDestroyed()) out.push_back(tile);
    return out;
  }
  // The ray starts one full step away from the cell and reaches 0.1 further the same way, on the
  // \"duckRay\" layer alone, so ground tiles cannot answer it. The step must not be zero, as it is
  // divided by its length.
  bool probeHits(engine::Vec3 from, engine::Vec2 step) {
    const engine::Vec2 unit = step / step.length();
    return scene().physics().raycast(from.xy() + step, unit, 0.1f, engine::layerMask({"duckRay"})).has_value();
  }

  game::FieldGround ground_;
};

TEST_F(GroundTilesTest, LevelOneFieldHoldsOneHundredTilesAtOrderOneHundredOne) {
  const auto tiles = liveTiles();
  ASSERT_EQ(tiles.size(), 100u);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_TRUE(tiles[i]->compareTag("bottom"));
    EXPECT_EQ(tiles[i]->getComponent<engine::SpriteRenderer>()->sortingOrder, 101);
    EXPECT_EQ(tiles[i]->position(), ground_.grid->basicfield.fieldposition[i]);
  }
}

TEST_F(GroundTilesTest, TilesAreFoundByATapOnTheirCentre) {
  const engine::Vec3 centre = ground_.grid->basicfield.fieldposition[37];
  auto hit = scene().physics().overlapPoint(centre.xy());
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject, liveTiles()[37]);
}

TEST_F(GroundTilesTest, RebuildingWithOneHundredFortyFiveLeavesExactlyThoseFirstTwoTogether) {
  ground_.grid->datadef(13, 99);
  ground_.tiles->bottommake(145);
  frame();
  const auto tiles = liveTiles();
  // 145 is 12 × 12 + 1: rows and columns 0 to 11 give 144 places, and the first place is used
  // twice.
  ASSERT_EQ(tiles.size(), 145u);
  EXPECT_EQ(tiles[0]->position(), tiles[1]->position());
  EXPECT_EQ(tiles.back()->position(), game::latticePoint(11, 11));
}

struct EdgeCase {
  int row;
  int column;
  int direction;  // the walk's lattice step: 0 right-down, 1 right-up, 2 left-down, 3 left-up
  bool blocked;
};

// Directions 1 and 3 are the row and column steps reversed, so 1 leads to a lower row and 3 to a
// lower column.
engine::Vec2 stepOf(int direction) {
  switch (direction) {
    case 0: return game::kLatticeColumnStep;
    case 1: return game::kLatticeRowStep * -1.0f;
    case 2: return game::kLatticeRowStep;
    default: return game::kLatticeColumnStep * -1.0f;
  }
}

// The parameter comes through WithParamInterface because the fixture is already a gtest Test;
// TestWithParam would add a second Test base.
class IslandEdgeTest : public GroundTilesTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(IslandEdgeTest, OnlyWalksThatWouldLeaveTheIslandAreBlocked) {
  const EdgeCase& c = GetParam();
  EXPECT_EQ(probeHits(game::latticePoint(c.row, c.column), stepOf(c.direction)), c.blocked);
}

// Each side is tried at its edge cell and one cell further in, such as column 9 blocked and column
// 8 free. The corners are tried on both their outer sides, and the middle cell in all four
// directions.
INSTANTIATE_TEST_SUITE_P(
    Edges, IslandEdgeTest,
    ::testing::Values(EdgeCase{4, 9, 0, true}, EdgeCase{4, 8, 0, false}, EdgeCase{0, 4, 1, true},
                      EdgeCase{1, 4, 1, false}, EdgeCase{9, 4, 2, true}, EdgeCase{8, 4, 2, false},
                      EdgeCase{4, 0, 3, true}, EdgeCase{4, 1, 3, false}, EdgeCase{0, 0, 1, true},
                      EdgeCase{0, 0, 3, true}, EdgeCase{9, 9, 0, true}, EdgeCase{9, 9, 2, true},
                      EdgeCase{5, 5, 0, false}, EdgeCase{5, 5, 1, false}, EdgeCase{5, 5, 2, false},
                      EdgeCase{5, 5, 3, false}));

TEST_F(GroundTilesTest, AWiderIslandMovesTheFenceOut) {
  // Confirms that the old fence stood here, so the free probe after the rebuild shows that it
  // moved.
  ASSERT_TRUE(probeHits(game::latticePoint(4, 9), stepOf(0)));
  ground_.grid->datadef(13, 99);
  ground_.tiles->bottommake(145);
  frame();
  EXPECT_FALSE(probeHits(game::latticePoint(4, 9), stepOf(0)));
  EXPECT_TRUE(probeHits(game::latticePoint(4, 11), stepOf(0)));
  EXPECT_TRUE(probeHits(game::latticePoint(11, 4), stepOf(2)));
}

struct OrderCase {
  float y;
  int order;
};

// Order rises by 14 for each unit down from 120 at height 0: height -1 gives 134 and -5 gives 190.
TEST(DrawOrderTest, LowerOnTheScreenDrawsInFront) {
  for (const OrderCase& c : {OrderCase{0, 120}, OrderCase{-1, 134}, OrderCase{-5, 190},
                             OrderCase{-3.12285f, 164}, OrderCase{0.5f, 113}, OrderCase{-0.5f, 127},
                             OrderCase{-20, 400}, OrderCase{-20.05f, 400}})
    EXPECT_EQ(game::drawOrderFromHeight(c.y), c.order) << "y " << c.y;
}

// At 14 per unit these heights go far beyond the range of an int, where a plain conversion from
// float is undefined, so only the sign and a rough size are required.
TEST(DrawOrderTest, PositionsFarOffTheIslandStillGiveAnOrder) {
  EXPECT_LT(game::drawOrderFromHeight(1e30f), -100000);
  EXPECT_GT(game::drawOrderFromHeight(-1e30f), 100000);
}

}  // namespace
