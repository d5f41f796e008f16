#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/reserve.hpp"
#include "engine/physics/body_motion.hpp"
#include "engine/physics/contact_blocker.hpp"
#include "engine/physics/fixture_tag.hpp"
#include "engine/physics/neighbourhood.hpp"
#include "engine/physics/point_query.hpp"
#include "engine/physics/ray_query.hpp"
#include "engine/physics/sensor_query.hpp"
#include "engine/physics/shape_factory.hpp"
#include "engine/physics/trigger_tracker.hpp"

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Room kept in the overlap sets for every sensor shape: a walker on the lattice touches a few
// tiles, a neighbour or two and a building, so a new overlap rarely has to grow a set mid-step.
constexpr std::size_t kPairsPerSensor = 8;
constexpr std::size_t kSpareOverlaps = 32;
// Room in a walker's list of nearby bodies: tiles under and around it, a fence post, a building.
constexpr std::size_t kNearbyBodies = 64;

float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Ids are handed out in creation order and never reused, so a record stays behind when its
// body is destroyed: late Exit events still find the user pointer, stale ids find nothing.
struct BodyRecord {
  b2Body* body = nullptr;  // null once destroyed
  void* user = nullptr;
  bool dynamic = false;
  std::uint32_t shapeCount = 0;
  std::uint32_t sensorShapes = 0;
};

RayHit hitOn(b2Fixture& fixture, void* user, b2Vec2 point, float fraction) {
  return RayHit{bodyIdOf(fixture), user, Vec2{point.x, point.y}, fraction};
}

}  // namespace

struct PhysicsWorld::Impl {
  b2World world{b2Vec2(0.0f, 0.0f)};
  ContactBlocker contactBlocker;
  std::vector<BodyRecord> bodies;
  TriggerTracker triggers;
  BodyMotion motion;
  std::vector<b2Body*> movedBodies;  // enabled bodies that moved since the last pass
  std::vector<b2AABB> movedBounds;   // the bounds of all their shapes, alongside
  std::vector<BodyId> touched;          // bodies changed since the last pass, each once
  std::vector<BodyId> settledLastPass;  // the bodies the last pass looked at
  std::vector<char> touchedFlags;       // index = body id
  std::vector<BodyId> sensorBodyIds;    // bodies with a sensor shape, in creation order
  std::size_t sensorShapes = 0;
  std::vector<b2Fixture*> pointScratch;  // reused by overlapPointAll
  // Sensors that moved are tested against the bodies near them rather than through the broad
  // phase every step; index = body id.
  std::vector<Neighbourhood> neighbourhoods;
  std::vector<BodyId> walking, walkingNow;  // sensor bodies that moved at the last pass, this pass
  std::vector<b2Body*> nearScratch;
  std::uint64_t pass = 0;
  // Box2D's own step only matters for contacts, and contacts need a dynamic body; without one
  // it has nothing to solve, and only the broad phase's list of moved shapes needs emptying.
  std::size_t dynamicBodies = 0;
  bool placementsChanged = false;

  Impl() {
    world.SetContactListener(&contactBlocker);
    world.SetAutoClearForces(false);  // nothing ever applies a force
  }

  void setDynamicFlag(BodyRecord& record, bool dynamic) {
    if (record.dynamic == dynamic) return;
    record.dynamic = dynamic;
    if (dynamic) ++dynamicBodies;
    else --dynamicBodies;
  }

  BodyRecord* live(BodyId id) {
    if (id == 0 || id > bodies.size()) return nullptr;
    BodyRecord& record = bodies[id - 1];
    return record.body != nullptr ? &record : nullptr;
  }

  void* userOf(BodyId id) const {
    return id == 0 || id > bodies.size() ? nullptr : bodies[id - 1].user;
  }

  // Settles the bodies that can have changed against the previous pass and lists the enabled
  // ones that moved. A body nobody placed, switched or reshaped since the previous pass stands
  // exactly where it stood (the world itself moves nothing), so it is still without a look;
  // one that changed at the previous pass is looked at once more, to find it still again.
  void settleBodies() {
    movedBodies.clear();
    for (BodyId id : settledLastPass) {
      if (touchedFlags[id]) continue;
      if (b2Body* body = bodies[id - 1].body) motion.settle(id, *body);
    }
    std::sort(touched.begin(), touched.end());
    for (BodyId id : touched) {
      touchedFlags[id] = 0;
      b2Body* body = bodies[id - 1].body;
      if (body == nullptr) continue;
      motion.settle(id, *body);
      if (body->IsEnabled() && !motion.still(id)) movedBodies.push_back(body);
    }
    settledLastPass.swap(touched);
    touched.clear();
    movedBounds.clear();
    for (b2Body* body : movedBodies) {
      b2AABB bounds;
      bool first = true;
      for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (first) bounds = fixture->GetAABB(0);
        else bounds.Combine(fixture->GetAABB(0));
        first = false;
      }
      if (first) bounds.lowerBound = bounds.upperBound = b2Vec2(b2_maxFloat, b2_maxFloat);  // no shape
      movedBounds.push_back(bounds);
    }
  }

  // The body may stand differently at the next pass than at the last one.
  void touch(BodyId id) {
    if (touchedFlags.size() <= id) touchedFlags.resize(bodies.size() + 1, 0);
    if (touchedFlags[id]) return;
    touchedFlags[id] = 1;
    touched.push_back(id);
  }

  void countSensorShape(BodyId id, BodyRecord& record) {
    if (record.sensorShapes == 0) {
      sensorBodyIds.insert(std::upper_bound(sensorBodyIds.begin(), sensorBodyIds.end(), id), id);
      neighbourhoods[id].reserve(kNearbyBodies);
      reserveAtLeast(walking, sensorBodyIds.size());
      reserveAtLeast(walkingNow, sensorBodyIds.size());
    }
    ++record.sensorShapes;
    ++sensorShapes;
    triggers.reserve(sensorShapes * kPairsPerSensor + kSpareOverlaps);
  }

  void collectSensorOverlaps() {
    ++pass;
    keepNeighbourhoods();
    walkingNow.clear();
    SensorQuery query(triggers, motion);
    for (BodyId id : sensorBodyIds) {
      const BodyRecord& record = bodies[id - 1];
      b2Body* body = record.body;
      if (body == nullptr || !body->IsEnabled() || record.sensorShapes == 0) continue;
      if (motion.still(id)) collectForStillSensor(query, *body, id);
      else collectForMovedSensor(query, *body, id);
      triggers.closeSensor();
    }
    walking.swap(walkingNow);
  }

  // The lists of the sensors that moved at the last pass take in every body that moved since;
  // a list not kept up this way is gathered afresh when its sensor moves again.
  void keepNeighbourhoods() {
    for (BodyId sensor : walking) {
      Neighbourhood& near = neighbourhoods[sensor];
      for (b2Body* moved : movedBodies) near.take(*moved, static_cast<BodyId>(moved->GetUserData().pointer));
      near.keep(pass);
    }
  }

  // A sensor that moved can overlap anything it reaches now. The bodies near it are every
  // candidate (their shapes' bounds meet the sensor's, the same coarse filter the broad phase
  // applies); the exact test decides.
  void collectForMovedSensor(SensorQuery& query, b2Body& body, BodyId id) {
    b2AABB bounds;
    bool first = true;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (!seeksOverlaps(*fixture)) continue;
      b2AABB box;
      fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
      if (first) bounds = box;
      else bounds.Combine(box);
      first = false;
    }
    Neighbourhood& near = neighbourhoods[id];
    if (!near.covers(bounds, pass)) near.gather(world, bounds, id, pass);
    walkingNow.push_back(id);
    nearScratch.clear();
    for (BodyId other : near.bodies()) {
      b2Body* nearBody = bodies[other - 1].body;
      if (nearBody != nullptr && nearBody->IsEnabled()) nearScratch.push_back(nearBody);
    }
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (seeksOverlaps(*fixture)) query.runAgainst(*fixture, id, nearScratch);
    }
  }

  // A sensor body that kept its place still overlaps every resting partner it overlapped; only
  // the bodies that moved can have come or gone, so only they are tested.
  void collectForStillSensor(SensorQuery& query, b2Body& body, BodyId id) {
    triggers.carryOver(id, [&](BodyId other) { return motion.still(other); });
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (seeksOverlaps(*fixture)) query.runAgainstBounded(*fixture, id, movedBodies, movedBounds);
    }
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::createBody(void* user, Vec2 position, float angleDegrees, bool dynamic) {
  const auto id = static_cast<BodyId>(impl_->bodies.size() + 1);
  b2BodyDef def;
  def.type = dynamic ? b2_dynamicBody : b2_staticBody;
  def.position.Set(position.x, position.y);
  def.angle = toRadians(angleDegrees);
  def.gravityScale = 0.0f;
  def.userData.pointer = id;
  impl_->bodies.push_back(BodyRecord{impl_->world.CreateBody(&def), user, false, 0, 0});
  impl_->setDynamicFlag(impl_->bodies.back(), dynamic);
  impl_->placementsChanged = true;
  impl_->motion.markChanged(id);
  reserveAtLeast(impl_->movedBodies, impl_->bodies.size());
  reserveAtLeast(impl_->movedBounds, impl_->bodies.size());
  reserveAtLeast(impl_->touched, impl_->bodies.size());
  reserveAtLeast(impl_->settledLastPass, impl_->bodies.size());
  impl_->touchedFlags.resize(impl_->bodies.size() + 1, 0);
  impl_->neighbourhoods.resize(impl_->bodies.size() + 1);
  impl_->nearScratch.reserve(kNearbyBodies);
  impl_->touch(id);
  return id;
}

void PhysicsWorld::destroyBody(BodyId body) {
  BodyRecord* record = impl_->live(body);
  if (record == nullptr) return;
  impl_->world.DestroyBody(record->body);
  record->body = nullptr;
  if (record->sensorShapes > 0) std::erase(impl_->sensorBodyIds, body);
  impl_->setDynamicFlag(*record, false);
  impl_->placementsChanged = true;
  impl_->motion.markChanged(body);  // gone: no pair with it may keep its old answer
  impl_->sensorShapes -= record->sensorShapes;
}

bool PhysicsWorld::addShape(BodyId body, const ShapeDef& shape) {
  BodyRecord* record = impl_->live(body);
  if (record == nullptr) return false;
  if (!ShapeFactory::attach(*record->body, shape,
                            FixtureTag{record->shapeCount, shape.layer, shape.queryOnly})) {
    return false;
  }
  ++record->shapeCount;
  impl_->placementsChanged = true;
  impl_->motion.markChanged(body);
  impl_->touch(body);
  if (shape.sensor && !shape.queryOnly) impl_->countSensorShape(body, *record);
  return true;
}

void PhysicsWorld::setTransform(BodyId body, Vec2 position, float angleDegrees) {
  BodyRecord* record = impl_->live(body);
  if (record == nullptr) return;
  const b2Vec2 target(position.x, position.y);
  const float angle = toRadians(angleDegrees);
  b2Body& placed = *record->body;
  // Objects are placed every frame whether they moved or not; skipping the unchanged ones keeps
  // the broad phase quiet.
  if (placed.GetPosition() == target && placed.GetAngle() == angle) return;
  placed.SetTransform(target, angle);
  impl_->placementsChanged = true;
  impl_->touch(body);
  placed.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
  placed.SetAngularVelocity(0.0f);
}

void PhysicsWorld::setDynamic(BodyId body, bool dynamic) {
  BodyRecord* record = impl_->live(body);
  if (record == nullptr) return;
  record->body->SetType(dynamic ? b2_dynamicBody : b2_staticBody);
  impl_->setDynamicFlag(*record, dynamic);
  impl_->placementsChanged = true;
  impl_->touch(body);
}

void PhysicsWorld::setEnabled(BodyId body, bool enabled) {
  BodyRecord* record = impl_->live(body);
  if (record == nullptr) return;
  if (record->body->IsEnabled() == enabled) return;
  record->body->SetEnabled(enabled);
  impl_->placementsChanged = true;
  impl_->touch(body);
}

void PhysicsWorld::step(float dt) {
  if (std::isfinite(dt) && dt > 0) {
    if (impl_->dynamicBodies > 0) {
      impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    } else if (impl_->placementsChanged) {
      // Without a dynamic body there is no contact to solve or update: only the broad phase's
      // list of moved shapes needs taking in, which is all a step of no time would do (without
      // reading the clock for its profile on every call).
      const_cast<b2ContactManager&>(impl_->world.GetContactManager()).FindNewContacts();
    }
    impl_->placementsChanged = false;
  }
  impl_->triggers.beginStep();
  impl_->settleBodies();
  impl_->collectSensorOverlaps();
  impl_->triggers.finishStep([this](BodyId id) { return impl_->userOf(id); });
}

const std::vector<TriggerEvent>& PhysicsWorld::events() const {
  return impl_->triggers.events([this](BodyId id) { return impl_->userOf(id); });
}

const std::vector<TriggerEvent>& PhysicsWorld::changes() const { return impl_->triggers.changes(); }

const std::vector<OverlapKey>& PhysicsWorld::overlaps() const { return impl_->triggers.pairs(); }

const std::vector<OverlapKey>& PhysicsWorld::lastOverlaps() const { return impl_->triggers.lastPairs(); }

bool PhysicsWorld::overlapsUnchanged() const { return impl_->triggers.unchanged(); }

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float length,
                                            LayerMask layers) const {
  if (!std::isfinite(length) || length <= 0) return std::nullopt;
  const float span = std::hypot(direction.x, direction.y);
  if (!std::isfinite(span) || span <= 0) return std::nullopt;
  if (std::optional<RayHit> inside = overlapPoint(origin, layers)) {
    inside->fraction = 0;
    return inside;
  }
  const b2Vec2 from(origin.x, origin.y);
  const b2Vec2 to(origin.x + direction.x / span * length, origin.y + direction.y / span * length);
  if ((to - from).LengthSquared() <= 0.0f) return std::nullopt;  // too short to be a segment
  RayQuery query(layers);
  b2Fixture* hit = query.run(impl_->world, from, to);
  if (hit == nullptr) return std::nullopt;
  return hitOn(*hit, impl_->userOf(bodyIdOf(*hit)), query.point(), query.fraction());
}

std::optional<RayHit> PhysicsWorld::overlapPoint(Vec2 point, LayerMask layers) const {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
  PointQuery query(point, layers);
  b2Fixture* hit = query.run(impl_->world);
  if (hit == nullptr) return std::nullopt;
  return hitOn(*hit, impl_->userOf(bodyIdOf(*hit)), b2Vec2(point.x, point.y), 0.0f);
}

void PhysicsWorld::overlapPointAll(Vec2 point, std::vector<RayHit>& out, LayerMask layers) const {
  out.clear();
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
  impl_->pointScratch.clear();
  PointQuery query(point, layers);
  query.collect(impl_->world, impl_->pointScratch);
  for (b2Fixture* fixture : impl_->pointScratch)
    out.push_back(hitOn(*fixture, impl_->userOf(bodyIdOf(*fixture)), b2Vec2(point.x, point.y), 0.0f));
}

}  // namespace engine::physics
