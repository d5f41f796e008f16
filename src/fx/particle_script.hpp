#pragma once
// A particle effect that can be played and then pulled toward a point: after a short wait the
// live particles close a thirtieth of their distance to the point every frame for 100 frames,
// the way coins fly into a counter.
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/sequence.hpp"

namespace game {

class ParticleScript : public engine::Component {
 public:
  static constexpr float kPullDelay = 1.3f;
  static constexpr int kPullFrames = 100;
  static constexpr float kPullShare = 30.0f;  // each frame closes 1/30 of the distance

  engine::ParticleSystem* particleSystem = nullptr;
  std::vector<engine::Particle> particlesArray;  // as large as the effect's particle limit

  void start() override;

  void playParticle();
  engine::Sequence waitParticleMove(engine::Vec3 lastPoint);
  engine::Sequence particleMove(engine::Vec3 lastPoint);

  // Plays the effect and pulls it toward `lastPoint` once the wait is over.
  void playAndPull(engine::Vec3 lastPoint);

 private:
  void prepare();
};

}  // namespace game
