/*
 * Each builder starts from a default ShapeDef and sets its kind and the fields passed in, leaving
 * the rest at their defaults. The layer and sensor helpers take a shape by value and return the
 * changed copy, so they wrap a builder call, as in onLayer(box({1, 1}), 4).
 */
#pragma once
// Short ways to describe collider shapes in the physics tests.
#include <utility>
#include <vector>

#include "engine/physics/physics_world.hpp"

namespace physics_test {

using engine::physics::ShapeDef;
using engine::physics::ShapeKind;
using engine::physics::Vec2;

inline ShapeDef circle(float radius, Vec2 offset = {}) {
  ShapeDef shape;
  shape.kind = ShapeKind::Circle;
  shape.radius = radius;
  shape.offset = offset;
  return shape;
}

inline ShapeDef box(Vec2 size, float angleDegrees = 0, Vec2 offset = {}) {
  ShapeDef shape;
  shape.kind = ShapeKind::Box;
  shape.size = size;
  shape.angleDegrees = angleDegrees;
  shape.offset = offset;
  return shape;
}

// The size includes the rounded ends: {3, 1} has caps of radius 0.5 centred at x = -1 and 1, so
// its tips lie at -1.5 and 1.5.
inline ShapeDef capsule(Vec2 size, float angleDegrees = 0, Vec2 offset = {}) {
  ShapeDef shape;
  shape.kind = ShapeKind::Capsule;
  shape.size = size;
  shape.angleDegrees = angleDegrees;
  shape.offset = offset;
  return shape;
}

inline ShapeDef polygon(std::vector<Vec2> points, float angleDegrees = 0, Vec2 offset = {}) {
  ShapeDef shape;
  shape.kind = ShapeKind::Polygon;
  shape.points = std::move(points);
  shape.angleDegrees = angleDegrees;
  shape.offset = offset;
  return shape;
}

inline ShapeDef onLayer(ShapeDef shape, int layer) {
  shape.layer = layer;
  return shape;
}

inline ShapeDef asSensor(ShapeDef shape) {
  shape.sensor = true;
  return shape;
}

}  // namespace physics_test
