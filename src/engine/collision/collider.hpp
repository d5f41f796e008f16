#pragma once
// A 2D collider on an object: circle, box, capsule or convex polygon, optionally a sensor
// ("trigger"). Its body follows the object's world position and z rotation (scale applies to the
// shape) at every fixed step and before every query; only colliders whose object (or an
// ancestor) changed since are looked at. The object's layer is the physics layer.
// Sensor overlaps call onTriggerEnter/Stay/Exit on the components of both objects.
#include <optional>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {

enum class ColliderShape { Circle, Box, Capsule, Polygon };

class PhysicsScene;

class Collider : public Component {
 public:
  Collider() = default;
  Collider(ColliderShape kind, Vec2 shapeSize, float shapeRadius, Vec2 shapeOffset, float angle,
           std::vector<Vec2> outline);
  ~Collider() override;

  static Collider& addCircle(GameObject& object, float radius, Vec2 offset = {});
  static Collider& addBox(GameObject& object, Vec2 size, Vec2 offset = {}, float angleDegrees = 0);
  static Collider& addCapsule(GameObject& object, Vec2 size, Vec2 offset = {});
  static Collider& addPolygon(GameObject& object, std::vector<Vec2> points, Vec2 offset = {});

  // Shape settings; call refresh() (or a setter) after changing them on a live collider. A
  // change of the object's scale or layer rebuilds the body by itself.
  ColliderShape shape = ColliderShape::Box;
  Vec2 offset{};
  float radius = 0.5f;
  Vec2 size{1, 1};
  float angleDegrees = 0;
  std::vector<Vec2> points;
  bool isTrigger = false;
  // Moving objects that must notice overlaps at once (an object held in edit mode).
  bool dynamic = false;
  // Found by point and ray queries (a tap lands on it) but never overlapping or blocking
  // anything: no trigger calls, no contacts. An area where a building answers taps, say, that
  // must not count as the building's footprint.
  bool queryOnly = false;

  void setTrigger(bool trigger);
  void setDynamic(bool on);
  void setQueryOnly(bool on);
  void refresh();  // rebuild the body from the settings above

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  std::uint32_t bodyId() const { return body_; }

 private:
  friend class PhysicsScene;
  void createBody();
  void destroyBody();
  void sync();
  std::uint32_t body_ = 0;
  PhysicsScene* physicsScene_ = nullptr;  // set while the collider is one of the scene's
  std::uint64_t serial_ = 0;              // order of joining the scene: the order of syncing
  bool syncPending_ = false;              // listed to follow its object at the next sync
  bool bodyIsSensor_ = false;  // what the live body was built as, for the scene's bookkeeping
  Vec3 syncedPosition_{};
  float syncedAngle_ = 0;
  Vec3 syncedScale_{1, 1, 1};
  int syncedLayer_ = 0;
};

struct ColliderHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vec2 point{};
  float distance = 0;   // along the ray, world units
  float fraction = 0;   // 0..1 of the ray's length
};

}  // namespace engine
