#pragma once
// Where every body stands now. Box2D keeps its broad phase up to date on every placement, which
// for a walker is a tree update and a search for new pairs fifty times a second, while the tree
// is only read by the queries (rays, points, a walker gathering what is near it). So a placement
// is held here, and Box2D hears of it only before it rebuilds, switches or steps the body
// (catchUp). The sensor pass reads transforms and shape bounds through here, worked out exactly
// as Box2D would store them; the queries pass over held bodies in the tree and look at them
// apart, where they stand now (forEachHeld).
#include <box2d/box2d.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/physics/fixture_tag.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine::physics {

class Placements {
 public:
  // Room for body ids up to `bodies`.
  void grow(std::size_t bodies) {
    if (held_.size() < bodies + 1) {
      held_.resize(bodies + 1);
      heldFlags_.resize(bodies + 1, 0);
      listedFlags_.resize(bodies + 1, 0);
    }
    pending_.reserve(bodies);
  }

  // The body is to stand here; Box2D is told at the next catchUp.
  void place(BodyId id, b2Body& body, b2Vec2 position, float angle) {
    Held& held = held_[id];
    held.body = &body;
    // As b2Body::SetTransform sets it; a walker keeps its angle, and the same angle gives the
    // same turn without working out its sine and cosine again.
    if (!held.turnKnown || std::bit_cast<std::uint32_t>(held.angle) != std::bit_cast<std::uint32_t>(angle))
      held.transform.q.Set(angle);
    held.turnKnown = true;
    held.position = position;
    held.angle = angle;
    held.transform.p = position;
    heldFlags_[id] = 1;
    if (!listedFlags_[id]) {
      listedFlags_[id] = 1;
      pending_.push_back(id);
    }
  }
  bool held(BodyId id) const { return heldFlags_[id] != 0; }
  bool anyHeld() const { return !pending_.empty(); }
  // Where the body was last placed: its position and angle as given.
  b2Vec2 position(BodyId id, const b2Body& body) const { return held(id) ? held_[id].position : body.GetPosition(); }
  float angle(BodyId id, const b2Body& body) const { return held(id) ? held_[id].angle : body.GetAngle(); }

  const b2Transform& transformOf(b2Body& body) const {
    const auto id = static_cast<BodyId>(body.GetUserData().pointer);
    return held(id) ? held_[id].transform : body.GetTransform();
  }
  // The bounds Box2D keeps for the shape, or would keep once told of the placement (for a
  // placed body both of its sweep's ends are the same transform, so its bounds are the shape's
  // bounds at that transform).
  b2AABB boundsOf(b2Fixture& fixture) const {
    const auto id = bodyIdOf(fixture);
    if (!held(id)) return fixture.GetAABB(0);
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, held_[id].transform, 0);
    return box;
  }

  // Calls `visit(BodyId, const b2Body&)` for every body whose placement is held (a destroyed
  // body is caught up as it goes, so none of these is gone).
  template <class Visit>
  void forEachHeld(Visit visit) const {
    for (BodyId id : pending_)
      if (held(id)) visit(id, *held_[id].body);
  }

  // Tells Box2D of one body's placement (before anything reads or rebuilds it there).
  void catchUp(BodyId id, b2Body* body) {
    if (!held(id)) return;
    heldFlags_[id] = 0;
    if (body != nullptr) body->SetTransform(held_[id].position, held_[id].angle);
  }
  // Tells Box2D of every placement held, in the order they were made; `bodyOf(BodyId)` gives
  // the b2Body, null for one destroyed since.
  template <class BodyOf>
  void catchUpAll(BodyOf bodyOf) {
    for (BodyId id : pending_) {
      listedFlags_[id] = 0;
      catchUp(id, bodyOf(id));
    }
    pending_.clear();
  }

 private:
  struct Held {
    b2Vec2 position{};
    float angle = 0;
    b2Transform transform{};
    b2Body* body = nullptr;
    bool turnKnown = false;  // transform.q is the turn of `angle`
  };
  std::vector<Held> held_;          // index = body id
  std::vector<char> heldFlags_;     // index = body id
  std::vector<char> listedFlags_;   // index = body id: in pending_
  std::vector<BodyId> pending_;     // ids placed since the last catchUpAll, each once
};

}  // namespace engine::physics
