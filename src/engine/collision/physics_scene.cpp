#include "engine/collision/physics_scene.hpp"

#include <algorithm>

#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {
constexpr int kEnter = 0, kStay = 1, kExit = 2;
}

PhysicsScene::PhysicsScene(Scene& scene) : scene_(scene), world_(std::make_unique<physics::PhysicsWorld>()) {
  overlaps_.reserve(64);
  scratch_.reserve(64);
}

PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::add(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
    colliders_.push_back(&collider);
}

void PhysicsScene::remove(Collider& collider) {
  // The partners hear the end of every overlap while this collider still exists.
  std::vector<Overlap> ending;
  for (const Overlap& o : overlaps_)
    if (o.sensor == &collider || o.other == &collider) ending.push_back(o);
  std::erase_if(overlaps_, [&](const Overlap& o) { return o.sensor == &collider || o.other == &collider; });
  for (const Overlap& o : ending) deliver(kExit, *o.sensor, *o.other);
  std::erase(colliders_, &collider);
}

void PhysicsScene::bodyCreated(Collider& collider) {
  const std::uint32_t id = collider.bodyId();
  if (byBody_.size() <= id) byBody_.resize(id + 1, nullptr);
  byBody_[id] = &collider;
}

void PhysicsScene::bodyDestroyed(Collider& collider) {
  const std::uint32_t id = collider.bodyId();
  if (id < byBody_.size()) byBody_[id] = nullptr;
}

Collider* PhysicsScene::colliderOf(std::uint32_t body) const {
  return body < byBody_.size() ? byBody_[body] : nullptr;
}

void PhysicsScene::syncAll() {
  const std::uint64_t epoch = detail::transformEpoch();
  if (epoch == syncedEpoch_) return;
  syncedEpoch_ = epoch;
  for (Collider* c : colliders_)
    if (c->isActiveAndEnabled()) c->sync();
  // A rebuilt body bumps nothing of the transforms, so the epoch read above stays valid.
}

void PhysicsScene::step(float dt) {
  syncAll();
  world_->step(dt);
  // The overlaps going on now, from the world's Enter and Stay reports; anything we knew of
  // that is not among them has ended. Deriving it this way also covers rebuilt bodies.
  scratch_.clear();
  for (const physics::TriggerEvent& e : world_->events()) {
    if (e.phase == physics::TriggerPhase::Exit) continue;
    Collider* sensor = colliderOf(e.sensorBody);
    Collider* other = colliderOf(e.otherBody);
    if (!sensor || !other || sensor == other) continue;
    scratch_.push_back({sensor, other});
  }
  auto same = [](const Overlap& a, const Overlap& b) { return a.sensor == b.sensor && a.other == b.other; };
  auto contains = [&](const std::vector<Overlap>& list, const Overlap& o) {
    return std::any_of(list.begin(), list.end(), [&](const Overlap& x) { return same(x, o); });
  };
  // Copy the pairs out before calling game code, which may add or remove colliders.
  pendingCalls_.clear();
  for (const Overlap& o : overlaps_)
    if (!contains(scratch_, o)) pendingCalls_.push_back({kExit, o});
  for (const Overlap& o : scratch_)
    pendingCalls_.push_back({contains(overlaps_, o) ? kStay : kEnter, o});
  overlaps_.swap(scratch_);
  for (const PendingCall& call : pendingCalls_) {
    // Skip pairs whose collider went away during an earlier call of this step.
    const bool sensorAlive = std::find(colliders_.begin(), colliders_.end(), call.pair.sensor) != colliders_.end();
    const bool otherAlive = std::find(colliders_.begin(), colliders_.end(), call.pair.other) != colliders_.end();
    if (!sensorAlive || !otherAlive) continue;
    deliver(call.phase, *call.pair.sensor, *call.pair.other);
  }
}

void PhysicsScene::deliver(int phase, Collider& sensor, Collider& other) {
  deliverTo(sensor.gameObject(), phase, other);
  // A pair of two sensors is reported once for each of them; the other side hears its own.
  if (!other.isTrigger) deliverTo(other.gameObject(), phase, sensor);
}

void PhysicsScene::deliverTo(GameObject& object, int phase, Collider& other) {
  // Enter and Stay go to live objects; an Exit also reaches an object that was just hidden.
  if (phase != kExit && !object.activeInHierarchy()) return;
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (!c.life().alive()) continue;
    switch (phase) {
      case kEnter: c.onTriggerEnter(other); break;
      case kStay: c.onTriggerStay(other); break;
      default: c.onTriggerExit(other); break;
    }
  }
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
