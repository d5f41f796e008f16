#pragma once
// Exact overlap of two fixtures. Box2D's own test pads every polygon with its collision skin,
// which would let a sensor notice a box a hair before it arrives; here polygons count with
// their true outline and circles with their radius.
#include <box2d/box2d.h>

namespace engine::physics {

bool fixturesOverlap(b2Fixture& a, b2Fixture& b);

}  // namespace engine::physics
