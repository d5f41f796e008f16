#pragma once
// Value animation owned by the scene tree. A tween belongs to a target object and disappears
// with it (or with a killTweens on it). It reads its start value on its first frame (the frame
// after it was made, or after its delay) and writes the eased value each frame after update().
//
//   engine::tweenScale(page, {1, 1, 1}, 0.2f);
//   engine::tweenCameraSize(camera, 5, 0.3f).setEase(Ease::OutQuart);
//   engine::tweenRotation(icon, {0, 0, -360}, 2.5f, RotateMode::FullTurn).setLoops(-1);
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/easing.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/life.hpp"

namespace engine {

class Camera;
class GameObject;
class Image;
class Scene;
class SpriteRenderer;
class Text;

enum class LoopType { Restart, PingPong };
enum class RotateMode { Shortest, FullTurn };  // FullTurn goes the stated way, even beyond 360°

using TweenId = std::uint64_t;

// A handle to a running tween; all setters are harmless once the tween is gone.
class Tween {
 public:
  Tween() = default;
  Tween(Scene* scene, TweenId id) : scene_(scene), id_(id) {}

  Tween& setEase(Ease curve);
  Tween& setLoops(int loops, LoopType type = LoopType::Restart);  // -1 = without end
  Tween& setDelay(float seconds);
  Tween& onComplete(std::function<void()> done);
  void kill(bool complete = false);  // complete: jump to the end value first
  bool isActive() const;
  TweenId id() const { return id_; }

 private:
  Scene* scene_ = nullptr;
  TweenId id_ = 0;
};

// What a tween drives, so that a new tween of one kind can replace the old one of that kind.
enum class TweenChannel { Scale, Position, Rotation, Size, Opacity, CameraSize, Value };

// One running tween. `capture` runs once when it starts and stores the from-value in `from`;
// `apply` receives the eased progress (0..1, may overshoot for Back curves) and writes the value.
struct TweenState {
  TweenId id = 0;
  std::weak_ptr<char> target;        // dies with the target
  const GameObject* targetObject = nullptr;
  TweenChannel channel = TweenChannel::Value;
  Vec3 from{}, to{};
  std::function<void(TweenState&)> capture;
  std::function<void(const TweenState&, float)> apply;
  std::function<void()> done;
  float duration = 0, delay = 0, elapsed = 0;
  Ease curve = kDefaultEase;
  int loops = 1;                     // -1 = without end
  int loopsDone = 0;
  LoopType loopType = LoopType::Restart;
  bool started = false, finished = false, killed = false;
  std::uint64_t fromFrame = 0;
};

class Tweens {
 public:
  Tween add(Scene& scene, TweenState state);
  void run(float dt, std::uint64_t frame);
  void killTweens(const GameObject& target, bool complete = false);
  void killChannel(const GameObject& target, TweenChannel channel);
  void clear();
  size_t activeCount() const;
  TweenState* find(TweenId id);
  void setFrame(std::uint64_t frame) { frame_ = frame; }

 private:
  void finish(TweenState& state);
  std::vector<TweenState> tweens_;
  TweenId next_ = 1;
  std::uint64_t frame_ = 0;
};

Tween tweenScale(GameObject& target, Vec3 to, float duration);
Tween tweenPosition(GameObject& target, Vec3 toWorld, float duration);
Tween tweenLocalPosition(GameObject& target, Vec3 to, float duration);
Tween tweenLocalY(GameObject& target, float to, float duration);
Tween tweenRotation(GameObject& target, Vec3 toEuler, float duration,
                    RotateMode mode = RotateMode::Shortest);
// A user-interface element's rect size, or a SpriteRenderer's world size when it has no rect.
Tween tweenSize(GameObject& target, Vec2 to, float duration);
Tween tweenOpacity(Image& image, float to, float duration);
Tween tweenOpacity(Text& text, float to, float duration);
Tween tweenOpacity(SpriteRenderer& sprite, float to, float duration);
Tween tweenCameraSize(Camera& camera, float to, float duration);
// Any float, owned by `owner` (set receives the value).
Tween tweenValue(GameObject& owner, float from, float to, float duration,
                 std::function<void(float)> set);
void killTweens(GameObject& target, bool complete = false);

// Pop-in: scale 0, show, scale to 1 over 0.2 s.
Tween popIn(GameObject& page, float duration = 0.2f);

}  // namespace engine
