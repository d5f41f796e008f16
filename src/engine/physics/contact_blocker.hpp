#pragma once
// Keeps Box2D from resolving contacts. Nothing reads positions back from the world, so a body
// pushed out of a building would only make the next footprint or trigger answer wrong: contacts
// still form between dynamic bodies and their neighbours, but never move anything.
#include <box2d/box2d.h>

namespace engine::physics {

class ContactBlocker final : public b2ContactListener {
 public:
  void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
    contact->SetEnabled(false);
  }
};

}  // namespace engine::physics
