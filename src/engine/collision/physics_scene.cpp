#include "engine/collision/physics_scene.hpp"

#include <algorithm>
#include <functional>

#include "engine/core/reserve.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {
constexpr int kEnter = 0, kStay = 1, kExit = 2;

// Room kept in the overlap lists for every sensor body: a walker touches a few tiles, a
// neighbour or two and a building, so a new overlap rarely has to grow a list mid-step.
constexpr std::size_t kPairsPerSensor = 8;
constexpr std::size_t kSpareOverlaps = 32;
}  // namespace

PhysicsScene::PhysicsScene(Scene& scene) : scene_(scene), world_(std::make_unique<physics::PhysicsWorld>()) {
  reserveForSensors();
}

PhysicsScene::~PhysicsScene() {
  // A collider that outlives its scene (on an object carried into the next one) no longer
  // belongs to any physics scene.
  for (Collider* c : colliders_) {
    c->physicsScene_ = nullptr;
    c->syncPending_ = false;
  }
}

void PhysicsScene::add(Collider& collider) {
  settleWorldWalk();
  if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
  colliders_.push_back(&collider);
  collider.physicsScene_ = this;
  collider.serial_ = nextSerial_++;
  reserveAtLeast(pendingSync_, colliders_.size());
  sortedCollidersStale_ = true;
  ++membershipChanges_;
}

void PhysicsScene::remove(Collider& collider) {
  settleWorldWalk();
  // The partners hear the end of every overlap while this collider still exists.
  auto involves = [&](const Overlap& o) { return o.sensor == &collider || o.other == &collider; };
  std::vector<Overlap> ending;
  for (const Overlap& o : overlaps_)
    if (involves(o)) ending.push_back(o);
  std::erase_if(overlaps_, involves);
  std::erase_if(sortedOverlaps_, involves);  // a stale copy stays a stale copy of the rest
  for (const Overlap& o : ending) deliver(kExit, *o.sensor, *o.other);
  if (std::erase(colliders_, &collider) > 0) {
    sortedCollidersStale_ = true;
    ++membershipChanges_;
  }
  if (collider.syncPending_) std::erase(pendingSync_, &collider);
  collider.syncPending_ = false;
  collider.physicsScene_ = nullptr;
}

void PhysicsScene::forget(Collider& collider) {
  settleWorldWalk();
  auto involves = [&](const Overlap& o) { return o.sensor == &collider || o.other == &collider; };
  std::erase_if(overlaps_, involves);
  std::erase_if(sortedOverlaps_, involves);
  if (std::erase(colliders_, &collider) > 0) {
    sortedCollidersStale_ = true;
    ++membershipChanges_;
  }
  if (collider.syncPending_) std::erase(pendingSync_, &collider);
  collider.syncPending_ = false;
  collider.physicsScene_ = nullptr;
}

void PhysicsScene::transformChanged(Collider& collider) {
  if (collider.physicsScene_ != this || collider.syncPending_) return;
  collider.syncPending_ = true;
  pendingSync_.push_back(&collider);
}

void PhysicsScene::bodyCreated(Collider& collider) {
  settleWorldWalk();
  bodiesChanged_ = true;
  const std::uint32_t id = collider.bodyId();
  if (byBody_.size() <= id) byBody_.resize(id + 1, nullptr);
  byBody_[id] = &collider;
  if (stayDeaf_.size() <= id) stayDeaf_.resize(id + 1, 0);
  stayDeaf_[id] = 0;
  stayDeafCleared_ = true;
  collider.bodyIsSensor_ = collider.isTrigger && !collider.queryOnly;
  if (collider.bodyIsSensor_) {
    ++sensorBodies_;
    reserveForSensors();
  }
}

void PhysicsScene::bodyDestroyed(Collider& collider) {
  settleWorldWalk();
  bodiesChanged_ = true;
  const std::uint32_t id = collider.bodyId();
  if (id < byBody_.size()) byBody_[id] = nullptr;
  if (id < stayDeaf_.size()) stayDeaf_[id] = 0;
  stayDeafCleared_ = true;
  if (collider.bodyIsSensor_) --sensorBodies_;
  collider.bodyIsSensor_ = false;
}

void PhysicsScene::listenersChanged(Collider& collider) {
  const std::uint32_t id = collider.bodyId();
  if (id < stayDeaf_.size()) stayDeaf_[id] = 0;
  stayDeafCleared_ = true;
}

void PhysicsScene::noteStayDeafness(Collider& collider) {
  const std::uint32_t id = collider.bodyId();
  if (id < stayDeaf_.size()) stayDeaf_[id] = collider.gameObject().deafToTrigger(kStay) ? 1 : 0;
}

void PhysicsScene::reserveForSensors() {
  const std::size_t pairs = sensorBodies_ * kPairsPerSensor + kSpareOverlaps;
  reserveAtLeast(overlaps_, pairs);
  reserveAtLeast(sortedOverlaps_, pairs);
  reserveAtLeast(current_, pairs);
  reserveAtLeast(sortedCurrent_, pairs);
  reserveAtLeast(pendingCalls_, 2 * pairs);  // every pair now, plus the Exits of pairs just ended
}

Collider* PhysicsScene::colliderOf(std::uint32_t body) const {
  return body < byBody_.size() ? byBody_[body] : nullptr;
}

void PhysicsScene::syncAll() {
  if (pendingSync_.empty()) return;
  // In the order the colliders joined, as when every collider was looked at: bodies reach the
  // broad phase in the same order, whatever order the objects moved in.
  std::sort(pendingSync_.begin(), pendingSync_.end(),
            [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
  // A hidden or disabled collider is left out: it syncs when it is enabled again. Syncing
  // touches no transform, so nothing joins the list while it is walked.
  for (Collider* c : pendingSync_) {
    c->syncPending_ = false;
    if (c->isActiveAndEnabled()) c->sync();
  }
  pendingSync_.clear();
}

bool PhysicsScene::before(const Overlap& a, const Overlap& b) {
  const std::less<const Collider*> less;
  if (a.sensor != b.sensor) return less(a.sensor, b.sensor);
  return less(a.other, b.other);
}

bool PhysicsScene::contains(const std::vector<Overlap>& sorted, const Overlap& pair) {
  return std::binary_search(sorted.begin(), sorted.end(), pair, &PhysicsScene::before);
}

void PhysicsScene::step(float dt) {
  syncAll();
  const bool sameBodies = !bodiesChanged_ && membershipAtLastStep_ == membershipChanges_;
  world_->step(dt);
  bodiesChanged_ = false;
  membershipAtLastStep_ = membershipChanges_;
  if (sameBodies) {
    overlapsLag_ = true;
    sortedOverlapsStale_ = true;
    deliverWorldCalls();
    return;
  }
  lastWalkHeardStay_ = true;  // the long way looks at every pair: the next walk does too
  // Every change that ends the short way writes the pairs out first; this is for safety only.
  if (overlapsLag_) materializeOverlaps(world_->lastOverlaps());
  sortOverlapsIfStale();
  collectCurrentOverlaps();
  queueCalls();
  overlaps_.swap(current_);
  sortedOverlaps_.swap(sortedCurrent_);
  sortedOverlapsStale_ = false;
  deliverQueuedCalls();
}

void PhysicsScene::sortOverlapsIfStale() {
  if (!sortedOverlapsStale_) return;
  sortedOverlaps_.assign(overlaps_.begin(), overlaps_.end());
  std::sort(sortedOverlaps_.begin(), sortedOverlaps_.end(), &PhysicsScene::before);
  sortedOverlapsStale_ = false;
}

void PhysicsScene::materializeOverlaps(const std::vector<std::uint64_t>& keys) {
  overlaps_.clear();
  for (const std::uint64_t key : keys) {
    Collider* sensor = colliderOf(physics::sensorBodyOf(key));
    Collider* other = colliderOf(physics::otherBodyOf(key));
    if (!sensor || !other || sensor == other) continue;
    overlaps_.push_back({sensor, other});
  }
  overlapsLag_ = false;
  sortedOverlapsStale_ = true;
}

void PhysicsScene::settleWorldWalk() {
  // Before a body or collider changes: the calls still to come and the pairs are read with the
  // bodies as they were.
  freezeWorldWalk();
  if (overlapsLag_) materializeOverlaps(world_->overlaps());
}

bool PhysicsScene::nextWorldCall(PendingCall& call) {
  // The calls the long way derives, in the same order: the ends first, in the order the pairs
  // were listed last step (the world's, which sorts by body), then this step's pairs.
  const std::vector<physics::TriggerEvent>& changes = *walk_.changes;
  if (!walk_.exitsDone) {
    while (walk_.change < changes.size()) {
      const physics::TriggerEvent& e = changes[walk_.change++];
      if (e.phase != physics::TriggerPhase::Exit) continue;
      Collider* sensor = colliderOf(e.sensorBody);
      Collider* other = colliderOf(e.otherBody);
      if (!sensor || !other || sensor == other) continue;
      call = {kExit, {sensor, other}};
      return true;
    }
    walk_.exitsDone = true;
    walk_.change = 0;
  }
  const std::vector<std::uint64_t>& pairs = *walk_.pairs;
  std::size_t change = walk_.change;
  // The Enters are a subset of the pairs, in the same order: the next one is all there is to
  // compare with.
  while (change < changes.size() && changes[change].phase != physics::TriggerPhase::Enter) ++change;
  for (std::size_t at = walk_.pair; at < pairs.size(); ++at) {
    const std::uint64_t key = pairs[at];
    const physics::BodyId sensorBody = physics::sensorBodyOf(key), otherBody = physics::otherBodyOf(key);
    int phase = kStay;
    if (change < changes.size() && changes[change].sensorBody == sensorBody &&
        changes[change].otherBody == otherBody) {
      phase = kEnter;
      ++change;
      while (change < changes.size() && changes[change].phase != physics::TriggerPhase::Enter) ++change;
    } else if (sensorBody < stayDeaf_.size() && otherBody < stayDeaf_.size() && stayDeaf_[sensorBody] &&
               stayDeaf_[otherBody]) {
      continue;  // nobody on either side would hear it
    }
    Collider* sensor = colliderOf(sensorBody);
    Collider* other = colliderOf(otherBody);
    if (!sensor || !other || sensor == other) continue;
    walk_.pair = at + 1;
    walk_.change = change;
    call = {phase, {sensor, other}};
    return true;
  }
  walk_.pair = pairs.size();
  walk_.change = change;
  return false;
}

void PhysicsScene::freezeWorldWalk() {
  if (!walk_.active) return;
  pendingCalls_.clear();
  PendingCall call;
  while (nextWorldCall(call)) pendingCalls_.push_back(call);
  walk_.active = false;
  frozenAt_ = 0;
}

void PhysicsScene::deliverWorldCalls() {
  // As deliverQueuedCalls, with the calls read off the world one at a time.
  if (world_->overlapsUnchanged() && !stayDeafCleared_ && !lastWalkHeardStay_) return;
  stayDeafCleared_ = false;
  bool heardStay = false;
  walk_ = WorldWalk{};
  walk_.active = true;
  walk_.changes = &world_->changes();
  walk_.pairs = &world_->overlaps();
  frozenAt_ = 0;
  pendingCalls_.clear();
  const std::uint64_t membershipWhenQueued = membershipChanges_;
  PendingCall call{};
  for (;;) {
    if (walk_.active) {
      if (!nextWorldCall(call)) break;
    } else if (frozenAt_ < pendingCalls_.size()) {
      call = pendingCalls_[frozenAt_++];
    } else {
      break;
    }
    // A pair that began now goes on next step, and nobody has been asked about its Stay yet.
    if (call.phase != kExit) heardStay = true;
    const bool unchanged = membershipChanges_ == membershipWhenQueued;
    if (!unchanged && (!isMember(call.pair.sensor) || !isMember(call.pair.other))) continue;
    deliver(call.phase, *call.pair.sensor, *call.pair.other);
    if (call.phase == kStay && unchanged && membershipChanges_ == membershipWhenQueued) {
      noteStayDeafness(*call.pair.sensor);
      noteStayDeafness(*call.pair.other);
    }
  }
  walk_.active = false;
  lastWalkHeardStay_ = heardStay;
}

void PhysicsScene::collectCurrentOverlaps() {
  // The overlaps going on now, from the world's Enter and Stay reports; anything we knew of
  // that is not among them has ended. Deriving it this way also covers rebuilt bodies.
  current_.clear();
  for (const physics::TriggerEvent& e : world_->events()) {
    if (e.phase == physics::TriggerPhase::Exit) continue;
    Collider* sensor = colliderOf(e.sensorBody);
    Collider* other = colliderOf(e.otherBody);
    if (!sensor || !other || sensor == other) continue;
    current_.push_back({sensor, other});
  }
  sortedCurrent_.assign(current_.begin(), current_.end());
  std::sort(sortedCurrent_.begin(), sortedCurrent_.end(), &PhysicsScene::before);
}

void PhysicsScene::queueCalls() {
  // Copy the pairs out before calling game code, which may add or remove colliders. Exits come
  // first in last step's order, then this step's pairs in the world's order.
  pendingCalls_.clear();
  for (const Overlap& o : overlaps_)
    if (!contains(sortedCurrent_, o)) pendingCalls_.push_back({kExit, o});
  for (const Overlap& o : current_)
    pendingCalls_.push_back({contains(sortedOverlaps_, o) ? kStay : kEnter, o});
}

void PhysicsScene::deliverQueuedCalls() {
  // Every queued pair is of colliders in the scene: live bodies belong to added colliders, and
  // remove() takes a collider's pairs out of the last step's list. So only a change during the
  // calls can leave a pair with a collider that went away.
  // Walked by index with each call copied: a sensor made during the calls makes room in the
  // list, which may move it.
  const std::uint64_t membershipWhenQueued = membershipChanges_;
  for (std::size_t i = 0; i < pendingCalls_.size(); ++i) {
    const PendingCall call = pendingCalls_[i];
    const bool unchanged = membershipChanges_ == membershipWhenQueued;
    if (!unchanged && (!isMember(call.pair.sensor) || !isMember(call.pair.other))) continue;
    deliver(call.phase, *call.pair.sensor, *call.pair.other);
  }
}

bool PhysicsScene::isMember(const Collider* collider) {
  if (sortedCollidersStale_) {
    sortedColliders_.assign(colliders_.begin(), colliders_.end());
    std::sort(sortedColliders_.begin(), sortedColliders_.end(), std::less<const Collider*>());
    sortedCollidersStale_ = false;
  }
  return std::binary_search(sortedColliders_.begin(), sortedColliders_.end(), collider,
                            std::less<const Collider*>());
}

void PhysicsScene::deliver(int phase, Collider& sensor, Collider& other) {
  deliverTo(sensor.gameObject(), phase, other);
  // A pair of two sensors is reported once for each of them; the other side hears its own.
  if (!other.isTrigger) deliverTo(other.gameObject(), phase, sensor);
}

void PhysicsScene::deliverTo(GameObject& object, int phase, Collider& other) {
  // Enter and Stay go to live objects; an Exit also reaches an object that was just hidden.
  if (phase != kExit && !object.activeInHierarchy()) return;
  if (object.deafToTrigger(phase)) return;
  const auto& components = object.components();
  const std::size_t count = components.size();
  bool allDeaf = true;
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (!c.life().alive()) continue;
    if (!c.deafToTrigger(phase)) {
      switch (phase) {
        case kEnter: c.onTriggerEnter(other); break;
        case kStay: c.onTriggerStay(other); break;
        default: c.onTriggerExit(other); break;
      }
    }
    if (!c.deafToTrigger(phase)) allDeaf = false;
  }
  // A component added during the calls has not been heard from yet.
  if (allDeaf && components.size() == count) object.noteDeafToTrigger(phase);
}

std::optional<ColliderHit> PhysicsScene::raycast(Vec2 origin, Vec2 direction, float length, std::uint32_t mask) {
  syncAll();
  const auto hit = world_->raycast({origin.x, origin.y}, {direction.x, direction.y}, length, mask);
  if (!hit) return std::nullopt;
  Collider* c = colliderOf(hit->body);
  if (!c) return std::nullopt;
  return ColliderHit{c, &c->gameObject(), {hit->point.x, hit->point.y}, hit->fraction * length, hit->fraction};
}

std::optional<ColliderHit> PhysicsScene::overlapPoint(Vec2 point, std::uint32_t mask) {
  syncAll();
  const auto hit = world_->overlapPoint({point.x, point.y}, mask);
  if (!hit) return std::nullopt;
  Collider* c = colliderOf(hit->body);
  if (!c) return std::nullopt;
  return ColliderHit{c, &c->gameObject(), {point.x, point.y}, 0, 0};
}

std::span<const ColliderHit> PhysicsScene::overlapPointAll(Vec2 point, std::uint32_t mask) {
  syncAll();
  world_->overlapPointAll({point.x, point.y}, worldHits_, mask);
  hits_.clear();
  for (const physics::RayHit& hit : worldHits_)
    if (Collider* c = colliderOf(hit.body)) hits_.push_back({c, &c->gameObject(), point, 0, 0});
  return hits_;
}

}  // namespace engine
