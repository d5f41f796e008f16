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
#include "engine/physics/placements.hpp"
#include "engine/physics/point_query.hpp"
#include "engine/physics/ray_query.hpp"
#include "engine/physics/sensor_query.hpp"
#include "engine/physics/shape_overlap.hpp"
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
// How much of an exact answer's clearance is kept back for rounding: positions, turned offsets
// and bounds are each a few millionths of a unit off at island sizes.
constexpr float kRoundingAllowance = 1e-4f;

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
  Placements placements;
  std::vector<b2Body*> movedBodies;  // enabled bodies that moved since the last pass
  std::vector<b2AABB> movedBounds;   // the bounds of all their shapes, alongside
  // Where the bodies that are not still this pass had their shapes at the last pass, joined
  // for the moved ones (alongside movedBodies) with where they have them now, and for the ones
  // that went dark or went away listed apart: any pair they were in, or may be in now, lies
  // within these bounds.
  std::vector<b2AABB> changedBounds, leftBounds;
  std::vector<b2AABB> lastBounds;    // index = body id: the bounds at its last move
  std::vector<char> hasLastBounds;   // index = body id
  std::vector<BodyId> touched;          // bodies changed since the last pass, each once
  std::vector<BodyId> settledLastPass;  // the bodies the last pass looked at
  std::vector<char> touchedFlags;       // index = body id
  std::vector<std::uint64_t> movedAt;   // index = body id: the last pass it was not still at
  std::vector<b2AABB> restingBoxes;     // index = body id, for sensors: see restingBox()
  std::vector<std::uint64_t> restingBoxAt;
  std::vector<BodyId> sensorBodyIds;    // bodies with a sensor shape, in creation order
  std::size_t sensorShapes = 0;
  std::vector<b2Fixture*> pointScratch;  // reused by overlapPointAll
  // Sensors that moved are tested against the bodies near them rather than through the broad
  // phase every step; index = body id.
  std::vector<Neighbourhood> neighbourhoods;
  std::vector<BodyId> walking, walkingNow;  // sensor bodies that moved at the last pass, this pass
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
    changedBounds.clear();
    leftBounds.clear();
    for (BodyId id : settledLastPass) {
      if (touchedFlags[id]) continue;
      if (b2Body* body = bodies[id - 1].body) {
        motion.settle(id, placements.transformOf(*body), body->IsEnabled());
        if (!motion.still(id)) unsettled(id, *body);
      }
    }
    std::sort(touched.begin(), touched.end());
    for (BodyId id : touched) {
      touchedFlags[id] = 0;
      b2Body* body = bodies[id - 1].body;
      if (body == nullptr) {  // destroyed since the last pass
        movedAt[id] = pass;
        leaveBounds(id);
        hasLastBounds[id] = 0;
        continue;
      }
      motion.settle(id, placements.transformOf(*body), body->IsEnabled());
      if (!motion.still(id)) unsettled(id, *body);
    }
    settledLastPass.swap(touched);
    touched.clear();
    movedBounds.clear();
    for (b2Body* body : movedBodies) {
      b2AABB bounds;
      bool first = true;
      for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (first) bounds = placements.boundsOf(*fixture);
        else bounds.Combine(placements.boundsOf(*fixture));
        first = false;
      }
      if (first) bounds.lowerBound = bounds.upperBound = b2Vec2(b2_maxFloat, b2_maxFloat);  // no shape
      movedBounds.push_back(bounds);
      const auto id = static_cast<BodyId>(body->GetUserData().pointer);
      // A walker's bounds of two passes overlap almost wholly: one box for both.
      b2AABB changed = bounds;
      if (hasLastBounds[id]) changed.Combine(lastBounds[id], bounds);
      changedBounds.push_back(changed);
      lastBounds[id] = bounds;
      hasLastBounds[id] = 1;
    }
  }

  // A body that is not still this pass: its pairs of the last pass may end, and if it is
  // enabled it may make new ones where it is now.
  void unsettled(BodyId id, b2Body& body) {
    movedAt[id] = pass;
    if (body.IsEnabled()) {
      movedBodies.push_back(&body);  // both its bounds are listed with the moved ones
    } else {
      leaveBounds(id);
      hasLastBounds[id] = 0;
    }
  }

  void leaveBounds(BodyId id) {
    if (hasLastBounds[id]) leftBounds.push_back(lastBounds[id]);
  }

  // Box2D hears of every placement held back, before its tree or its bodies are read.
  void catchUpAll() {
    if (!placements.anyHeld()) return;
    placements.catchUpAll([this](BodyId id) { return bodies[id - 1].body; });
  }
  void catchUp(BodyId id) { placements.catchUp(id, bodies[id - 1].body); }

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
    keepNeighbourhoods();
    walkingNow.clear();
    SensorQuery query(triggers, motion, placements);
    bool anyGone = false;
    const bool anyChange = !changedBounds.empty() || !leftBounds.empty();
    for (BodyId id : sensorBodyIds) {
      // A sensor that rests, with nothing that changed near the bounds of all its shapes, is
      // passed over at once (the shapes one by one are looked at below).
      if (movedAt[id] != pass && (!anyChange || !touchesChange(restingBox(id)))) continue;
      const BodyRecord& record = bodies[id - 1];
      b2Body* body = record.body;
      if (body == nullptr || !body->IsEnabled()) {
        // Its pairs end; one that was dark at the last pass as well had none.
        if (body == nullptr || !motion.still(id)) {
          triggers.openSensor(id);
          triggers.closeSensor();
        }
        anyGone = anyGone || body == nullptr;
        continue;
      }
      if (motion.still(id)) {
        // A resting sensor keeps its pairs as they were unless a body that is not still now
        // came near it or was near it at the last pass: passed over, its pairs are copied.
        if (!changeNear(*body)) continue;
        triggers.openSensor(id);
        collectForStillSensor(query, *body, id);
      } else {
        walkingNow.push_back(id);
        if (collectForMovedSensor(*body, id)) continue;  // its pairs are copied as they were
      }
      triggers.closeSensor();
    }
    if (anyGone) std::erase_if(sensorBodyIds, [&](BodyId id) { return bodies[id - 1].body == nullptr; });
    walking.swap(walkingNow);
  }

  bool touchesChange(const b2AABB& box) const {
    for (const b2AABB& bounds : changedBounds)
      if (b2TestOverlap(box, bounds)) return true;
    for (const b2AABB& bounds : leftBounds)
      if (b2TestOverlap(box, bounds)) return true;
    return false;
  }

  // The bounds of all the seeking shapes of a sensor at rest, kept from the first pass it was
  // found resting until it changes again; nothing at all for one that is dark.
  const b2AABB& restingBox(BodyId id) {
    b2AABB& box = restingBoxes[id];
    if (restingBoxAt[id] > movedAt[id]) return box;
    restingBoxAt[id] = pass;
    box.lowerBound = b2Vec2(b2_maxFloat, b2_maxFloat);
    box.upperBound = b2Vec2(-b2_maxFloat, -b2_maxFloat);
    b2Body* body = bodies[id - 1].body;
    if (body == nullptr || !body->IsEnabled()) return box;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
      if (seeksOverlaps(*fixture)) box.Combine(placements.boundsOf(*fixture));
    return box;
  }

  // Whether a body that is not still this pass reaches the bounds of one of the sensor's
  // shapes, where it is now or where it was at the last pass. A pair of two bodies met in the
  // bounds of both, so a resting sensor that no such body reaches has the very pairs it had:
  // its partners all rest, and nothing new arrived.
  bool changeNear(b2Body& sensor) const {
    if (changedBounds.empty() && leftBounds.empty()) return false;
    for (b2Fixture* fixture = sensor.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (!seeksOverlaps(*fixture)) continue;
      const b2AABB box = placements.boundsOf(*fixture);
      for (const b2AABB& bounds : changedBounds)
        if (b2TestOverlap(box, bounds)) return true;
      for (const b2AABB& bounds : leftBounds)
        if (b2TestOverlap(box, bounds)) return true;
    }
    return false;
  }

  // The lists of the sensors that moved at the last pass take in every body that moved since;
  // a list not kept up this way is gathered afresh when its sensor moves again.
  void keepNeighbourhoods() {
    for (BodyId sensor : walking) {
      Neighbourhood& near = neighbourhoods[sensor];
      for (std::size_t i = 0; i < movedBodies.size(); ++i)
        near.take(static_cast<BodyId>(movedBodies[i]->GetUserData().pointer), changedBounds[i]);
      for (const b2AABB& bounds : leftBounds) near.lose(bounds);
      near.keep(pass);
    }
  }

  // A sensor that moved can overlap anything it reaches now. The bodies near it are every
  // candidate (their shapes' bounds meet the sensor's, the same coarse filter the broad phase
  // applies); the exact test decides, and its answer is kept for as long as the walker cannot
  // have crossed the clearance it found. Returns true when no answer changed: the walker's
  // pairs are those of the last pass, and it is left closed so that they are copied.
  bool collectForMovedSensor(b2Body& body, BodyId id) {
    Neighbourhood& near = neighbourhoods[id];
    Neighbourhood::Walk& walk = near.walk();
    const b2Transform now = placements.transformOf(body);
    bool fresh = !near.keptAt(pass) || walk.turn.s != now.q.s || walk.turn.c != now.q.c;
    if (!fresh) {
      walk.walked += (now.p - walk.at).Length();
      walk.at = now.p;
      if (walk.walked >= walk.leavesBox) {
        const b2AABB bounds = seekingBounds(body);
        if (near.covers(bounds, pass)) walk.leavesBox = walk.walked + insideBy(bounds, near.reach());
        else fresh = true;
      }
    }
    if (fresh) {
      const b2AABB bounds = seekingBounds(body);
      if (near.covers(bounds, pass)) {
        near.forgetAnswers();  // kept up, but turned
      } else {
        near.gather(world, placements, bounds, id, pass);
      }
      walk = Neighbourhood::Walk{now.p, now.q, 0.0f, insideBy(bounds, near.reach())};
    }
    // Nothing listed changed or joined, and no answer is due: all of them hold.
    const bool disturbed = near.disturbed();
    if (!fresh && !disturbed && walk.walked < walk.soonest) return true;
    near.settle();
    const std::vector<BodyId>& nearBodies = near.bodies();
    std::vector<Neighbourhood::Answer>& answers = near.answers();
    bool changed = fresh;
    float soonest = b2_maxFloat;
    for (std::size_t i = 0; i < nearBodies.size(); ++i) {
      const BodyId other = nearBodies[i];
      Neighbourhood::Answer& answer = answers[i];
      // The answer holds while the other body has not changed since it was found and the walker
      // has walked less than its clearance. A listed body that changed without reaching into the
      // box, before or after, overlapped nothing here and still overlaps nothing: only a
      // disturbed list needs to look.
      if (answer.expires > walk.walked && (!disturbed || movedAt[other] <= answer.pass)) {
        soonest = std::min(soonest, answer.expires);
        continue;
      }
      const bool before = answer.overlapping;
      b2Body* nearBody = bodies[other - 1].body;
      if (nearBody == nullptr || !nearBody->IsEnabled()) {
        answer = Neighbourhood::Answer{b2_maxFloat, pass, false};  // until it changes again
      } else {
        const float reach = exactAnswer(body, now, *nearBody, answer.overlapping);
        answer.expires = reach > 0 ? walk.walked + reach : -1;
        answer.pass = pass;
      }
      soonest = std::min(soonest, answer.expires);
      changed = changed || answer.overlapping != before;
    }
    walk.soonest = soonest;
    if (!changed) return true;
    triggers.openSensor(id);
    for (std::size_t i = 0; i < nearBodies.size(); ++i)
      if (answers[i].overlapping) triggers.addOverlap(id, nearBodies[i]);
    return false;
  }

  b2AABB seekingBounds(b2Body& body) const {
    const b2Transform now = placements.transformOf(body);
    b2AABB bounds;
    bool first = true;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (!seeksOverlaps(*fixture)) continue;
      b2AABB box;
      fixture->GetShape()->ComputeAABB(&box, now, 0);
      if (first) bounds = box;
      else bounds.Combine(box);
      first = false;
    }
    return bounds;
  }

  // How far bounds inside the box can move, any way, and still be inside it.
  static float insideBy(const b2AABB& bounds, const b2AABB& box) {
    return std::min(std::min(bounds.lowerBound.x - box.lowerBound.x, bounds.lowerBound.y - box.lowerBound.y),
                    std::min(box.upperBound.x - bounds.upperBound.x, box.upperBound.y - bounds.upperBound.y)) -
           kRoundingAllowance;
  }

  // Every seeking shape of the sensor against every shape of the other body, with the coarse
  // filter and the exact test of SensorQuery. Returns the smallest clearance of all the answers
  // (the distance by which the bounds miss, or the exact test's own), less what rounding may
  // take off it: the walk after which the answer may change.
  float exactAnswer(b2Body& sensor, const b2Transform& now, b2Body& other, bool& overlapping) const {
    const b2Transform otherAt = placements.transformOf(other);
    overlapping = false;
    float clearance = b2_maxFloat;
    for (b2Fixture* fixture = sensor.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (!seeksOverlaps(*fixture)) continue;
      b2AABB box;
      fixture->GetShape()->ComputeAABB(&box, now, 0);
      for (b2Fixture* near = other.GetFixtureList(); near; near = near->GetNext()) {
        if (fixtureTagOf(*near).queryOnly) continue;  // a tap area overlaps nothing
        const b2AABB nearBox = placements.boundsOf(*near);
        if (!b2TestOverlap(box, nearBox)) {
          const b2Vec2 below = nearBox.lowerBound - box.upperBound, above = box.lowerBound - nearBox.upperBound;
          clearance = std::min(clearance, std::max(std::max(below.x, below.y), std::max(above.x, above.y)));
          continue;
        }
        float shapeClearance = 0;
        if (fixturesOverlap(*fixture, now, *near, otherAt, shapeClearance)) overlapping = true;
        clearance = std::min(clearance, shapeClearance);
      }
    }
    // Both outlines are worked out afresh from rounded transforms at each test: the clearance
    // is trusted only well beyond what rounding could move them by at island sizes.
    return clearance - kRoundingAllowance;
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
  reserveAtLeast(impl_->changedBounds, impl_->bodies.size());
  reserveAtLeast(impl_->leftBounds, impl_->bodies.size());
  impl_->lastBounds.resize(impl_->bodies.size() + 1);
  impl_->hasLastBounds.resize(impl_->bodies.size() + 1, 0);
  reserveAtLeast(impl_->touched, impl_->bodies.size());
  reserveAtLeast(impl_->settledLastPass, impl_->bodies.size());
  impl_->touchedFlags.resize(impl_->bodies.size() + 1, 0);
  impl_->placements.grow(impl_->bodies.size());
  impl_->movedAt.resize(impl_->bodies.size() + 1, 0);
  impl_->restingBoxes.resize(impl_->bodies.size() + 1);
  impl_->restingBoxAt.resize(impl_->bodies.size() + 1, 0);
  impl_->neighbourhoods.resize(impl_->bodies.size() + 1);
  impl_->touch(id);
  return id;
}

void PhysicsWorld::destroyBody(BodyId body) {
  BodyRecord* record = impl_->live(body);
  if (record == nullptr) return;
  impl_->catchUp(body);
  impl_->world.DestroyBody(record->body);
  record->body = nullptr;
  // A sensor stays listed until the next pass, which ends its pairs and drops it.
  impl_->setDynamicFlag(*record, false);
  impl_->placementsChanged = true;
  impl_->motion.markChanged(body);  // gone: no pair with it may keep its old answer
  impl_->touch(body);
  impl_->sensorShapes -= record->sensorShapes;
}

bool PhysicsWorld::addShape(BodyId body, const ShapeDef& shape) {
  BodyRecord* record = impl_->live(body);
  if (record == nullptr) return false;
  impl_->catchUp(body);  // the new shape's bounds are worked out where Box2D has the body
  if (!ShapeFactory::attach(*record->body, shape,
                            FixtureTag{record->shapeCount, shape.layer, shape.queryOnly})) {
    return false;
  }
  ++record->shapeCount;
  impl_->neighbourhoods[body].forget();  // its walks so far were with the shapes it had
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
  Placements& placements = impl_->placements;
  if (placements.position(body, placed) == target && placements.angle(body, placed) == angle) return;
  placements.place(body, placed, target, angle);
  impl_->placementsChanged = true;
  impl_->touch(body);
  if (record->dynamic) {  // a static body has no velocity to stop
    placed.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    placed.SetAngularVelocity(0.0f);
  }
}

void PhysicsWorld::setDynamic(BodyId body, bool dynamic) {
  BodyRecord* record = impl_->live(body);
  if (record == nullptr) return;
  impl_->catchUp(body);
  record->body->SetType(dynamic ? b2_dynamicBody : b2_staticBody);
  impl_->setDynamicFlag(*record, dynamic);
  impl_->placementsChanged = true;
  impl_->touch(body);
}

void PhysicsWorld::setEnabled(BodyId body, bool enabled) {
  BodyRecord* record = impl_->live(body);
  if (record == nullptr) return;
  if (record->body->IsEnabled() == enabled) return;
  impl_->catchUp(body);
  record->body->SetEnabled(enabled);
  impl_->placementsChanged = true;
  impl_->touch(body);
}

void PhysicsWorld::step(float dt) {
  if (std::isfinite(dt) && dt > 0) {
    if (impl_->dynamicBodies > 0) {
      impl_->catchUpAll();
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
  ++impl_->pass;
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
  RayQuery query(layers, impl_->placements);
  b2Fixture* hit = query.run(impl_->world, from, to);
  if (hit == nullptr) return std::nullopt;
  return hitOn(*hit, impl_->userOf(bodyIdOf(*hit)), query.point(), query.fraction());
}

std::optional<RayHit> PhysicsWorld::overlapPoint(Vec2 point, LayerMask layers) const {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
  PointQuery query(point, layers, impl_->placements);
  b2Fixture* hit = query.run(impl_->world);
  if (hit == nullptr) return std::nullopt;
  return hitOn(*hit, impl_->userOf(bodyIdOf(*hit)), b2Vec2(point.x, point.y), 0.0f);
}

void PhysicsWorld::overlapPointAll(Vec2 point, std::vector<RayHit>& out, LayerMask layers) const {
  out.clear();
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
  impl_->pointScratch.clear();
  PointQuery query(point, layers, impl_->placements);
  query.collect(impl_->world, impl_->pointScratch);
  for (b2Fixture* fixture : impl_->pointScratch)
    out.push_back(hitOn(*fixture, impl_->userOf(bodyIdOf(*fixture)), b2Vec2(point.x, point.y), 0.0f));
}

}  // namespace engine::physics
