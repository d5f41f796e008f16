/*
 * Turns a component's shape settings into a physics body and keeps that body in step with its
 * object. awake() joins the physics scene and the transform watch, then builds the body; later
 * changes arrive through sync(), which moves the body, or rebuilds it when scale, mirroring or
 * layer differ from the values last built. The scene's bookkeeping looks bodies up by id, so body_
 * must be set whenever bodyCreated() or bodyDestroyed() is called.
 */
#include "engine/collision/collider.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/collision/physics_scene.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Maps a point of the object's local plane into the body's frame (world position, turned by
// the object's world z rotation, without mirror or scale).
struct BodyFrame {
  const GameObject& object;
  Vec3 origin;
  float cosA, sinA;
  BodyFrame(const GameObject& o, Vec3 worldOrigin, float angleDegrees)
      : object(o), origin(worldOrigin), cosA(std::cos(toRadians(angleDegrees))), sinA(std::sin(toRadians(angleDegrees))) {}
  physics::Vec2 map(Vec2 local) const {
    const Vec3 w = object.transformPoint({local.x, local.y, 0});
    const float dx = w.x - origin.x, dy = w.y - origin.y;
    // Turns the world offset back by the body's angle, leaving scale and mirroring in the result.
    // With the object at (2, 3), turned 90 degrees and scaled by 2, local (1, 0) lies at world (2,
    // 5) and maps to (2, 0).
    return {cosA * dx + sinA * dy, -sinA * dx + cosA * dy};
  }
};

}  // namespace

Collider::~Collider() {
  // destroyBody() reaches the world through the object, so it runs only while the object is alive.
  if (body_ && gameObject().life().alive()) destroyBody();
  // Only a collider that never heard onDestroy is still listed; nobody hears its exits now.
  if (physicsScene_) {
    if (gameObject().life().alive()) gameObject().unwatchTransform(*this);
    physicsScene_->forget(*this);
  }
}

Collider::Collider(ColliderShape kind, Vec2 shapeSize, float shapeRadius, Vec2 shapeOffset, float angle,
                   std::vector<Vec2> outline)
    : shape(kind), offset(shapeOffset), radius(shapeRadius), size(shapeSize), angleDegrees(angle),
      points(std::move(outline)) {}

Collider& Collider::addCircle(GameObject& object, float radius, Vec2 offset) {
  return object.addComponent<Collider>(ColliderShape::Circle, Vec2{1, 1}, radius, offset, 0.0f,
                                       std::vector<Vec2>{});
}

Collider& Collider::addBox(GameObject& object, Vec2 size, Vec2 offset, float angleDegrees) {
  return object.addComponent<Collider>(ColliderShape::Box, size, 0.5f, offset, angleDegrees,
                                       std::vector<Vec2>{});
}

Collider& Collider::addCapsule(GameObject& object, Vec2 size, Vec2 offset) {
  return object.addComponent<Collider>(ColliderShape::Capsule, size, 0.5f, offset, 0.0f,
                                       std::vector<Vec2>{});
}

Collider& Collider::addPolygon(GameObject& object, std::vector<Vec2> outline, Vec2 offset) {
  return object.addComponent<Collider>(ColliderShape::Polygon, Vec2{1, 1}, 0.5f, offset, 0.0f,
                                       std::move(outline));
}

void Collider::setTrigger(bool trigger) {
  isTrigger = trigger;
  refresh();
}

void Collider::setDynamic(bool on) {
  dynamic = on;
  if (body_) scene().physics().world().setDynamic(body_, on);
}

void Collider::setQueryOnly(bool on) {
  if (queryOnly == on) return;
  queryOnly = on;
  refresh();
}

void Collider::refresh() {
  // Without a body there is nothing to rebuild; createBody() will read the current settings.
  if (!body_) return;
  destroyBody();
  createBody();
}

void Collider::awake() {
  scene().physics().add(*this);
  gameObject().watchTransform(*this);
  createBody();
}

void Collider::onEnable() {
  if (body_) scene().physics().world().setEnabled(body_, true);
  else createBody();
  // The scene's syncAll() skips inactive colliders and drops their pending mark, so movement made
  // while disabled is caught up here.
  sync();
}

void Collider::onDisable() {
  if (body_) scene().physics().world().setEnabled(body_, false);
}

void Collider::onDestroy() {
  gameObject().unwatchTransform(*this);
  // Must precede destroyBody(): remove() sends the closing Exit calls while the body still exists.
  scene().physics().remove(*this);
  destroyBody();
}

void Collider::createBody() {
  if (body_) return;
  GameObject& o = gameObject();
  PhysicsScene& physicsScene = scene().physics();
  physics::PhysicsWorld& world = physicsScene.world();
  const Vec3 origin = o.position();
  const float angle = o.worldRotationZ();
  const Vec3 scale = o.lossyScale();
  const bool mirrored = o.worldFlippedX();
  BodyFrame frame(o, origin, angle);

  physics::ShapeDef def;
  def.sensor = isTrigger;
  def.queryOnly = queryOnly;
  def.layer = std::clamp(o.layer(), 0, 31);
  def.offset = frame.map(offset);
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  switch (shape) {
    case ColliderShape::Circle:
      def.kind = physics::ShapeKind::Circle;
      // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, 3)
      // gives 1.5.
      def.radius = radius * std::max(sx, sy);
      break;
    case ColliderShape::Box:
      def.kind = physics::ShapeKind::Box;
      def.size = {size.x * sx, size.y * sy};
      // Mirroring reverses the sense of rotation.
      def.angleDegrees = mirrored ? -angleDegrees : angleDegrees;
      break;
    case ColliderShape::Capsule:
      def.kind = physics::ShapeKind::Capsule;
      def.size = {size.x * sx, size.y * sy};
      // Half the shorter side: a scaled size of 1 x 3 gives radius 0.5.
      def.radius = std::min(def.size.x, def.size.y) / 2;
      break;
    case ColliderShape::Polygon:
      def.kind = physics::ShapeKind::Polygon;
      // The offset is already added to each point below; keeping it here as well would apply it
      // twice.
      def.offset = {0, 0};
      for (Vec2 p : points) def.points.push_back(frame.map(p + offset));
      break;
  }
  body_ = world.createBody(this, {origin.x, origin.y}, angle, dynamic);
  world.addShape(body_, def);
  world.setEnabled(body_, isActiveAndEnabled());
  physicsScene.bodyCreated(*this);
  syncedPosition_ = origin;
  syncedAngle_ = angle;
  // The sign on x records mirroring, so that a flip alone makes sync() rebuild the body.
  syncedScale_ = mirrored ? Vec3{-scale.x, scale.y, scale.z} : scale;
  syncedLayer_ = o.layer();
}

void Collider::destroyBody() {
  if (!body_) return;
  PhysicsScene& physicsScene = gameObject().scene().physics();
  // Comes before body_ is cleared, because the scene clears its tables by this id.
  physicsScene.bodyDestroyed(*this);
  physicsScene.world().destroyBody(body_);
  body_ = 0;
}

void Collider::sync() {
  if (!body_) return;
  const GameObject& o = gameObject();
  const Vec3 scale = o.lossyScale();
  const Vec3 signedScale = o.worldFlippedX() ? Vec3{-scale.x, scale.y, scale.z} : scale;
  // Scale and layer are built into the shape, so moving the body is not enough.
  if (signedScale != syncedScale_ || o.layer() != syncedLayer_) {
    refresh();
    return;
  }
  const Vec3 p = o.position();
  const float angle = o.worldRotationZ();
  if (p.x == syncedPosition_.x && p.y == syncedPosition_.y && angle == syncedAngle_) return;
  syncedPosition_ = p;
  syncedAngle_ = angle;
  scene().physics().world().setTransform(body_, {p.x, p.y}, angle);
}

}  // namespace engine
