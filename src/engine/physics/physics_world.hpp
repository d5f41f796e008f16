#pragma once
// A 2D world of colliders without gravity, used for the tap hit test, ray probes and trigger
// overlaps. Box2D stays behind this header: nothing outside engine/physics includes it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::physics {

struct Vec2 {
  float x = 0, y = 0;
};

using BodyId = std::uint32_t;  // 0 is never a valid body
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

enum class ShapeKind { Circle, Box, Capsule, Polygon };

// One collider shape, in the body's local frame. Offset and rotation apply to every kind: the
// outline (a polygon's points included) is turned by angleDegrees about the shape's own origin,
// then moved by offset.
struct ShapeDef {
  ShapeKind kind = ShapeKind::Box;
  Vec2 offset{};                 // centre relative to the body
  float radius = 0.5f;           // circle radius (a capsule's radius is half its short side)
  Vec2 size{1, 1};               // box full size; capsule full size (the long side is its axis)
  float angleDegrees = 0;        // rotation of the outline
  std::vector<Vec2> points;      // polygon outline, 3 to 8 points, local frame
  bool sensor = false;           // sensors report overlaps and never block anything
  bool queryOnly = false;        // found by point and ray queries only: no overlaps, no blocking
  int layer = 0;                 // 0..31
};

struct RayHit {
  BodyId body = 0;
  void* user = nullptr;
  Vec2 point{};
  float fraction = 0;  // 0 at the origin, 1 at origin + dir * length
};

enum class TriggerPhase { Enter, Stay, Exit };

// A sensor of `sensorBody` overlaps a shape of `otherBody` (either order may be a sensor; each
// sensor-involving pair is reported once per phase, with the sensor's body first).
// Events of one step are ordered by sensor body, then other body, both in creation order.
// Touching outlines count as overlapping. After destroyBody the Exit still carries the user
// pointer given at creation; its owner may be gone, so compare it, do not follow it.
struct TriggerEvent {
  TriggerPhase phase = TriggerPhase::Enter;
  BodyId sensorBody = 0, otherBody = 0;
  void* sensorUser = nullptr;
  void* otherUser = nullptr;
};

// One overlap going on, packed with the sensor body in the high half and the other body in the
// low half, so that sorted keys are in the order of the events.
using OverlapKey = std::uint64_t;
inline BodyId sensorBodyOf(OverlapKey key) { return static_cast<BodyId>(key >> 32); }
inline BodyId otherBodyOf(OverlapKey key) { return static_cast<BodyId>(key & 0xFFFFFFFFu); }

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // `dynamic` bodies take part in contacts (gravity scale 0); static ones do not move by
  // themselves but can be placed with setTransform.
  // The world never pushes bodies apart or moves them: every body stays where it was placed.
  BodyId createBody(void* user, Vec2 position, float angleDegrees, bool dynamic);
  void destroyBody(BodyId body);  // reports Exit for every overlap it was in on the next step
  // False (and nothing added) for an unknown body, a layer outside 0..31, a non-positive or
  // non-finite size, or a polygon that is not 3 to 8 points of a strictly convex outline.
  bool addShape(BodyId body, const ShapeDef& shape);
  void setTransform(BodyId body, Vec2 position, float angleDegrees);
  void setDynamic(BodyId body, bool dynamic);
  void setEnabled(BodyId body, bool enabled);  // disabled bodies are invisible to everything

  // Advances contacts by one fixed step and fills events(): Enter for overlaps that began,
  // Stay for every overlap still going on, Exit for overlaps that ended.
  void step(float dt);
  const std::vector<TriggerEvent>& events() const;
  // The same step in parts, for callers that walk hundreds of resting pairs: the Enter and
  // Exit events alone (in the order of events()), the overlaps going on now (the pairs of the
  // Enter and Stay events, in the same order) and those of the step before.
  const std::vector<TriggerEvent>& changes() const;
  const std::vector<OverlapKey>& overlaps() const;
  const std::vector<OverlapKey>& lastOverlaps() const;
  // The last step found exactly the overlaps of the step before (so no Enter and no Exit).
  bool overlapsUnchanged() const;

  // First shape along the ray on the given layers (sensors included), or nothing. The direction
  // need not be unit length; a zero direction or length finds nothing. A ray that starts inside
  // a shape hits it at fraction 0, so a short probe cannot slip out of an obstacle.
  std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float length,
                                LayerMask layers = kAllLayers) const;
  // The first shape (in creation order of bodies) that contains the point, or nothing. Points on
  // the outline count as inside.
  std::optional<RayHit> overlapPoint(Vec2 point, LayerMask layers = kAllLayers) const;
  // Every shape that contains the point, in the same order (earliest created body first, then
  // earliest added shape). `out` is cleared first; its capacity is reused between calls.
  void overlapPointAll(Vec2 point, std::vector<RayHit>& out, LayerMask layers = kAllLayers) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
