// The edit-mode outlines of the placeable field: each level's outline encloses exactly the
// tiles of that level's lattice.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "field/jsonfielddata.hpp"
#include "field/level_outline.hpp"
#include "support/engine_fixture.hpp"

namespace {

struct Segment {
  engine::Vec2 a, b;
};

// Turns a drawn bar back into the edge it stands for, by going half the edge's length both ways
// from the bar's middle along its rotation. A bar of size 10 by 0.2 gives a half length of 4.9, so
// the edge is 9.8 long.
Segment segmentOf(const engine::GameObject& bar) {
  const auto* sprite = bar.getComponent<engine::SpriteRenderer>();
  const float angle = bar.localEulerAngles().z * 3.14159265f / 180.0f;
  const float half = (sprite->size.x - sprite->size.y) / 2;  // the bar overhangs by its width
  const engine::Vec2 middle = bar.position().xy();
  const engine::Vec2 along{std::cos(angle) * half, std::sin(angle) * half};
  return {middle - along, middle + along};
}

// Inside a convex outline: on the same side of every edge as the outline's centre.
bool inside(const std::vector<Segment>& edges, engine::Vec2 centre, engine::Vec2 p) {
  for (const Segment& e : edges) {
    // The sign of this cross product tells on which side of the line through the edge q lies. Only
    // agreement with the centre's sign matters, so an edge may run from a to b in either
    // direction.
    const auto side = [&](engine::Vec2 q) {
      return (e.b.x - e.a.x) * (q.y - e.a.y) - (e.b.y - e.a.y) * (q.x - e.a.x);
    };
    if ((side(p) > 0) != (side(centre) > 0)) return false;
  }
  return true;
}

class LevelOutlineTest : public testsupport::EngineFixture {};

TEST_F(LevelOutlineTest, EachOutlineEnclosesItsLevelsTilesAndNoMoreAndStartsHidden) {
  makeScene();
  engine::GameObject& field = scene().createObject("field");
  const auto outlines = game::buildLevelOutlines(field);
  for (int level = 1; level <= 5; ++level) {
    const engine::GameObject& outline = *outlines[static_cast<std::size_t>(level - 1)];
    EXPECT_FALSE(outline.activeSelf());
    ASSERT_EQ(outline.childCount(), 4u);
    std::vector<Segment> edges;
    // The centre is the mean of the bar middles; the weight of 0.25 relies on the count of four
    // asserted above.
    engine::Vec2 centre{};
    for (const engine::GameObject* bar : outline.children()) {
      edges.push_back(segmentOf(*bar));
      centre = centre + bar->position().xy() * 0.25f;
    }
    const int side = 10 + 2 * (level - 1);
    // The loops go one cell beyond the lattice on all sides, so an outline that is too wide fails
    // as well as one that is too tight. Level 1 has side 10: 144 points are tried and 100 must be
    // inside.
    for (int row = -1; row <= side; ++row) {
      for (int column = -1; column <= side; ++column) {
        const bool tile = row >= 0 && row < side && column >= 0 && column < side;
        const engine::Vec2 at = game::latticePoint(row, column).xy();
        EXPECT_EQ(inside(edges, centre, at), tile) << "level " << level << " row " << row
                                                   << " column " << column;
      }
    }
  }
}

}  // namespace
