/*
 * Plays a particle effect, then draws its live particles toward a point. playAndPull starts the
 * effect and a waiting sequence, which hands over to particleMove; each frame that copies the
 * particles into particlesArray, moves them and writes them back.
 */
#include "fx/particle_script.hpp"

#include <algorithm>
#include <span>

#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"

namespace game {

void ParticleScript::start() { prepare(); }

void ParticleScript::prepare() {
  if (particleSystem == nullptr) particleSystem = gameObject().getComponent<engine::ParticleSystem>();
  if (particleSystem == nullptr) return;
  // A negative limit becomes 0 here, since the cast would turn it into a huge size.
  const auto limit = static_cast<std::size_t>(std::max(particleSystem->maxParticles, 0));
  if (particlesArray.size() != limit) particlesArray.assign(limit, engine::Particle{});
}

void ParticleScript::playParticle() {
  prepare();
  if (particleSystem != nullptr) particleSystem->play();
}

engine::Sequence ParticleScript::waitParticleMove(engine::Vec3 lastPoint) {
  co_await engine::seconds(kPullDelay);
  engine::startSequence(*this, particleMove(lastPoint));
}

engine::Sequence ParticleScript::particleMove(engine::Vec3 lastPoint) {
  prepare();
  for (int frame = 0; frame < kPullFrames; ++frame) {
    if (particleSystem != nullptr) {
      const int live = particleSystem->getParticles(particlesArray);
      for (int i = 0; i < live; ++i) {
        engine::Vec3& at = particlesArray[static_cast<std::size_t>(i)].position;
        // A particle 30 units away moves 1 unit, then 29/30 of a unit; the pull alone leaves about
        // 3% of the distance after 100 frames.
        at.x += (lastPoint.x - at.x) / kPullShare;
        at.y += (lastPoint.y - at.y) / kPullShare;
        at.z += (lastPoint.z - at.z) / kPullShare;
      }
      // Only the first live entries are current; the rest of the buffer is stale.
      particleSystem->setParticles(std::span<const engine::Particle>(particlesArray.data(),
                                                                      static_cast<std::size_t>(live)));
    }
    co_await engine::nextFrame();
  }
}

void ParticleScript::playAndPull(engine::Vec3 lastPoint) {
  playParticle();
  engine::startSequence(*this, waitParticleMove(lastPoint));
}

}  // namespace game
