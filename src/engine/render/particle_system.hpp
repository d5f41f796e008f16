#pragma once
// Sprite particles with a fixed buffer: the live particles never exceed maxParticles and
// simulating a frame allocates nothing. Particles live in world space. The system draws one
// sprite per live particle. Its own random generator keeps the scene's Random untouched.
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {

struct Particle {
  Vec3 position{};
  Vec3 velocity{};
  float remainingLifetime = 0;
  float startLifetime = 1;
  float size = 0.2f;
  float rotation = 0;
  Color color;
};

class ParticleSystem : public Component {
 public:
  ~ParticleSystem() override;

  // Settings (change before play()).
  int maxParticles = 50;
  std::string picture;
  float duration = 1;          // seconds of emission per play
  bool looping = false;
  bool playOnAwake = false;
  float emissionRate = 20;     // particles per second while emitting
  int burst = 0;               // particles emitted at once when play() starts
  float startLifetime = 1;
  float startSpeed = 2;
  float startSize = 0.2f;
  Color startColor;
  float spreadDegrees = 360;   // emission cone around `direction`
  float directionDegrees = 90; // 90 = up
  float gravity = 0;           // world units / s², pulling down
  int sortingLayer = 0;
  int sortingOrder = 0;

  void play();
  void stop(bool clearLive = false);
  void clear();
  void emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(live_.size()); }

  // Copies up to out.size() live particles; returns how many.
  int getParticles(std::span<Particle> out) const;
  // Replaces the live particles with the first `count` of `in` (at most maxParticles).
  void setParticles(std::span<const Particle> in);

  void awake() override;
  void onDestroy() override;
  void update(float dt) override;
  void appendDraws(std::vector<SpriteDraw>& out) const;

 private:
  void spawnOne();
  std::vector<Particle> live_;
  std::mt19937 rng_{7};
  float elapsed_ = 0, emitDebt_ = 0;
  bool playing_ = false;
  bool registered_ = false;
};

}  // namespace engine
