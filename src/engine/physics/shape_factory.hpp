#pragma once
// Turns one collider description into Box2D fixtures on a body. A capsule becomes a box and two
// circles whose union is exactly the capsule, so point tests and rays see its true outline.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/fixture_tag.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine::physics {

class ShapeFactory {
 public:
  // Adds the fixtures of `shape` to `body`, all carrying `tag`; false (and nothing added) when
  // the description cannot be built.
  static bool attach(b2Body& body, const ShapeDef& shape, FixtureTag tag);

  // 3 to 8 finite points, pairwise apart, every point strictly inside the line of every edge it
  // is not on (so no dents, no collinear runs, no crossing edges); either winding.
  static bool isConvexOutline(const std::vector<Vec2>& points);

 private:
  static bool attachCircle(b2Body& body, const ShapeDef& shape, const b2FixtureDef& base);
  static bool attachBox(b2Body& body, const ShapeDef& shape, const b2FixtureDef& base);
  static bool attachCapsule(b2Body& body, const ShapeDef& shape, const b2FixtureDef& base);
  static bool attachPolygon(b2Body& body, const ShapeDef& shape, const b2FixtureDef& base);
};

}  // namespace engine::physics
