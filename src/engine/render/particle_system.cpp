/*
 * Particles are spawned, aged and moved in one vector, then turned into sprite draws. Spawning
 * goes through a single capped function, whether it comes from a burst, a direct call or the
 * steady rate in update(). Stopping ends only the steady emission; live particles keep moving
 * until they expire or are cleared. The scene holds a registration from awake() until onDestroy()
 * or the destructor.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

ParticleSystem::~ParticleSystem() {
  // Still registered here means onDestroy() has not run, so the scene's entry must go before the
  // object does.
  if (registered_) gameObject().scene().unregisterParticles(*this);
}

void ParticleSystem::awake() {
  live_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
  if (!registered_) {
    registered_ = true;
    scene().registerParticles(*this);
  }
  if (playOnAwake) play();
}

void ParticleSystem::onDestroy() {
  if (!registered_) return;
  registered_ = false;
  scene().unregisterParticles(*this);
}

void ParticleSystem::play() {
  // Covers a maxParticles raised since awake(), so that later spawns need no reallocation.
  if (live_.capacity() < static_cast<size_t>(std::max(maxParticles, 0)))
    live_.reserve(static_cast<size_t>(maxParticles));
  playing_ = true;
  elapsed_ = 0;
  emitDebt_ = 0;
  emit(burst);
}

void ParticleSystem::stop(bool clearLive) {
  playing_ = false;
  if (clearLive) clear();
}

void ParticleSystem::clear() { live_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawnOne();
}

void ParticleSystem::spawnOne() {
  if (static_cast<int>(live_.size()) >= maxParticles) return;
  // Half the spread lies on each side of the direction: 90 with a spread of 30 gives angles from
  // 75 to 105 degrees.
  std::uniform_real_distribution<float> spread(-spreadDegrees / 2, spreadDegrees / 2);
  const float angle = (directionDegrees + spread(rng_)) * std::numbers::pi_v<float> / 180.0f;
  Particle p;
  p.position = gameObject().position();
  p.velocity = {std::cos(angle) * startSpeed, std::sin(angle) * startSpeed, 0};
  p.remainingLifetime = p.startLifetime = startLifetime;
  p.size = startSize;
  p.color = startColor;
  live_.push_back(p);
}

int ParticleSystem::getParticles(std::span<Particle> out) const {
  const size_t n = std::min(out.size(), live_.size());
  std::copy_n(live_.begin(), n, out.begin());
  return static_cast<int>(n);
}

void ParticleSystem::setParticles(std::span<const Particle> in) {
  const size_t n = std::min(in.size(), static_cast<size_t>(std::max(maxParticles, 0)));
  live_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::update(float dt) {
  if (playing_) {
    elapsed_ += dt;
    if (looping || elapsed_ <= duration) {
      emitDebt_ += emissionRate * dt;
      // The fraction carries over between frames. At 20 per second and dt 0.02 each frame adds
      // 0.4, so the third reaches 1.2, spawns one and keeps 0.2. A full buffer still uses up the
      // debt, so no backlog bursts out later.
      while (emitDebt_ >= 1) {
        emitDebt_ -= 1;
        spawnOne();
      }
    } else if (live_.empty()) {
      playing_ = false;
    }
  }
  for (size_t i = 0; i < live_.size();) {
    Particle& p = live_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0) {
      // The last particle fills the gap, and i stays put so that the moved one is updated too.
      // This does not preserve particle order.
      p = live_.back();
      live_.pop_back();
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
    ++i;
  }
}

void ParticleSystem::appendDraws(std::vector<SpriteDraw>& out) const {
  for (const Particle& p : live_) {
    SpriteDraw d;
    d.picture = picture;
    d.rect = {p.position.x, p.position.y, p.size, p.size};
    d.rotationDegrees = p.rotation;
    d.tint = p.color;
    d.sortingLayer = sortingLayer;
    d.order = sortingOrder;
    out.push_back(d);
  }
}

}  // namespace engine
