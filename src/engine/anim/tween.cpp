/*
 * Runs value animations kept as plain states in one vector per Tweens object. The maker functions
 * fill a TweenState with a capture and an apply function and add it to the target's scene; run()
 * then advances each state by the frame time and writes the eased value. A Tween handle holds only
 * the scene and an id and looks its state up at each call, because the vector may move its
 * elements. Killing or finishing only marks a state, and run() removes the marked ones at its end.
 */
#include "engine/anim/tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/view/camera.hpp"

namespace engine {

// ---- handle -------------------------------------------------------------------------------

Tween& Tween::setEase(Ease curve) {
  if (auto* s = scene_ ? scene_->tweens().find(id_) : nullptr) s->curve = curve;
  return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
  if (auto* s = scene_ ? scene_->tweens().find(id_) : nullptr) {
    // Zero loops would have no meaning here, so it counts as one.
    s->loops = loops == 0 ? 1 : loops;
    s->loopType = type;
  }
  return *this;
}
Tween& Tween::setDelay(float seconds) {
  if (auto* s = scene_ ? scene_->tweens().find(id_) : nullptr) s->delay = seconds;
  return *this;
}
Tween& Tween::onComplete(std::function<void()> done) {
  if (auto* s = scene_ ? scene_->tweens().find(id_) : nullptr) s->done = std::move(done);
  return *this;
}
void Tween::kill(bool complete) {
  auto* s = scene_ ? scene_->tweens().find(id_) : nullptr;
  if (!s) return;
  if (complete && !s->target.expired()) {
    // A tween still waiting has no start value yet. Capturing first also lets a shortest-way
    // rotation work out its real end angle before it is applied.
    if (!s->started) s->capture(*s);
    // Writes the end value directly, past the curve and the loop type. The onComplete function is
    // not called by a kill.
    s->apply(*s, 1);
  }
  s->killed = true;
}
bool Tween::isActive() const {
  auto* s = scene_ ? scene_->tweens().find(id_) : nullptr;
  // A tween that is still in its delay counts as active.
  return s && !s->killed && !s->finished && !s->target.expired();
}

// ---- runner -------------------------------------------------------------------------------

Tween Tweens::add(Scene& scene, TweenState state) {
  state.id = next_++;
  // run() skips a tween until the frame number is greater than this one, so it starts in a later
  // frame than the one it was made in.
  state.fromFrame = frame_;
  tweens_.push_back(std::move(state));
  return Tween(&scene, tweens_.back().id);
}

// The pointer holds only until the vector next grows or is cleaned up, so it must not be stored.
TweenState* Tweens::find(TweenId id) {
  for (auto& t : tweens_)
    if (t.id == id) return &t;
  return nullptr;
}

size_t Tweens::activeCount() const {
  size_t n = 0;
  for (const auto& t : tweens_)
    if (!t.killed && !t.finished && !t.target.expired()) ++n;
  return n;
}

void Tweens::killTweens(const GameObject& target, bool complete) {
  for (auto& t : tweens_) {
    // Matching by object also reaches tweens on its components, since those record the owning
    // object here.
    if (t.targetObject != &target || t.killed || t.finished) continue;
    if (complete && !t.target.expired()) {
      if (!t.started) t.capture(t);
      t.apply(t, 1);
    }
    t.killed = true;
  }
}

void Tweens::killChannel(const GameObject& target, TweenChannel channel) {
  // The value stays where the last frame left it; there is no jump to the end.
  for (auto& t : tweens_)
    if (t.targetObject == &target && t.channel == channel) t.killed = true;
}

void Tweens::clear() { tweens_.clear(); }

namespace {

// Linear progress of the current loop, mirrored on the way back of a ping-pong.
float loopProgress(const TweenState& s) {
  // A tween without duration is at its end at once, which also avoids a division by zero. For a
  // duration of 2 with 0.5 elapsed, p is 0.25, or 0.75 on the way back.
  float p = s.duration > 0 ? std::clamp(s.elapsed / s.duration, 0.0f, 1.0f) : 1;
  if (s.loopType == LoopType::PingPong && (s.loopsDone % 2) == 1) p = 1 - p;
  return p;
}

}  // namespace

void Tweens::run(float dt, std::uint64_t frame) {
  frame_ = frame;
  // The count is taken before the loop, so tweens added by a callback wait for the next run.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState* s = &tweens_[i];
    if (s->killed || s->finished) continue;
    if (s->target.expired()) {
      s->killed = true;
      continue;
    }
    if (s->fromFrame >= frame) continue;
    float step = dt;
    if (s->delay > 0) {
      // Time left over from the delay goes into the first step: with a delay of 0.1 and a frame of
      // 0.25, the tween advances by 0.15.
      const float used = std::min(s->delay, step);
      s->delay -= used;
      step -= used;
      if (s->delay > 0) continue;
    }
    if (!s->started) {
      s->started = true;
      // Reading the start value this late lets the tween begin from wherever the target is after
      // the delay.
      s->capture(*s);
    }
    s->elapsed += step;
    bool finished = false;
    // One long frame can complete several loops. With duration 1, three loops and 2.5 elapsed, two
    // loops are counted and 0.5 remains for the third.
    while (s->elapsed >= s->duration) {
      ++s->loopsDone;
      if (s->loops >= 0 && s->loopsDone >= s->loops) {
        finished = true;
        break;
      }
      // Without a duration, elapsed would never shrink and an endless tween would stay in this
      // loop; it counts one loop per frame instead.
      if (s->duration <= 0) break;
      s->elapsed -= s->duration;
    }
    if (finished) {
      // The end of the last loop: 1 forward, 0 after a ping-pong's way back.
      const bool back = s->loopType == LoopType::PingPong && (s->loopsDone % 2) == 0;
      s->apply(*s, back ? ease(s->curve, 0) : ease(s->curve, 1));
      s->finished = true;
      if (s->done) {
        // The function is moved out first because adding a tween can move the states, including
        // the one that held it.
        auto done = std::move(s->done);
        done();  // may add tweens; `s` is not used after this
      }
      continue;
    }
    s->apply(*s, ease(s->curve, loopProgress(*s)));
  }
  // Erasing waits until here so that the indexes stay valid during the loop.
  std::erase_if(tweens_, [](const TweenState& t) { return t.killed || t.finished; });
}

// ---- makers -------------------------------------------------------------------------------

namespace {

TweenState baseState(GameObject& target, TweenChannel channel, float duration) {
  TweenState s;
  s.target = target.life().watch();
  s.targetObject = &target;
  s.channel = channel;
  // A negative duration becomes 0, so the tween completes a loop in its first step.
  s.duration = std::max(duration, 0.0f);
  return s;
}

// Gives the signed turn between two angles, at most 180 degrees either way. From 350 to 10 the
// difference is -340, which becomes 20.
float shortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

Tween tweenScale(GameObject& target, Vec3 to, float duration) {
  TweenState s = baseState(target, TweenChannel::Scale, duration);
  s.to = to;
  // The target is captured by reference, which is valid only because callers of capture and apply
  // check that the target has not expired.
  s.capture = [&target](TweenState& st) { st.from = target.localScale(); };
  s.apply = [&target](const TweenState& st, float t) { target.setLocalScale(lerp(st.from, st.to, t)); };
  return target.scene().tweens().add(target.scene(), std::move(s));
}

Tween tweenPosition(GameObject& target, Vec3 toWorld, float duration) {
  TweenState s = baseState(target, TweenChannel::Position, duration);
  s.to = toWorld;
  s.capture = [&target](TweenState& st) { st.from = target.position(); };
  s.apply = [&target](const TweenState& st, float t) { target.setPosition(lerp(st.from, st.to, t)); };
  return target.scene().tweens().add(target.scene(), std::move(s));
}

Tween tweenLocalPosition(GameObject& target, Vec3 to, float duration) {
  // Shares the Position channel with the world and y-only versions, so killChannel() stops all
  // three together.
  TweenState s = baseState(target, TweenChannel::Position, duration);
  s.to = to;
  s.capture = [&target](TweenState& st) { st.from = target.localPosition(); };
  s.apply = [&target](const TweenState& st, float t) { target.setLocalPosition(lerp(st.from, st.to, t)); };
  return target.scene().tweens().add(target.scene(), std::move(s));
}

Tween tweenLocalY(GameObject& target, float to, float duration) {
  TweenState s = baseState(target, TweenChannel::Position, duration);
  s.to = {0, to, 0};
  s.capture = [&target](TweenState& st) { st.from = {0, target.localPosition().y, 0}; };
  s.apply = [&target](const TweenState& st, float t) {
    // The position is read afresh in each frame, so x and z can be moved by other code meanwhile.
    Vec3 p = target.localPosition();
    p.y = lerp(st.from.y, st.to.y, t);
    target.setLocalPosition(p);
  };
  return target.scene().tweens().add(target.scene(), std::move(s));
}

Tween tweenRotation(GameObject& target, Vec3 toEuler, float duration, RotateMode mode) {
  TweenState s = baseState(target, TweenChannel::Rotation, duration);
  s.to = toEuler;
  s.capture = [&target, mode](TweenState& st) {
    st.from = target.localEulerAngles();
    if (mode == RotateMode::Shortest) {
      const Vec3 f = st.from;
      // The end angle is rewritten relative to the start: from 350 to 10 becomes 350 to 370, so
      // the plain interpolation takes the short way. FullTurn leaves the stated angle as it is.
      st.to = {f.x + shortestDelta(f.x, st.to.x), f.y + shortestDelta(f.y, st.to.y),
               f.z + shortestDelta(f.z, st.to.z)};
    }
  };
  s.apply = [&target](const TweenState& st, float t) { target.setLocalEulerAngles(lerp(st.from, st.to, t)); };
  return target.scene().tweens().add(target.scene(), std::move(s));
}

Tween tweenSize(GameObject& target, Vec2 to, float duration) {
  TweenState s = baseState(target, TweenChannel::Size, duration);
  s.to = {to.x, to.y, 0};
  s.capture = [&target](TweenState& st) {
    // An existing rect comes first, then a sprite; rect() is asked only when there is neither.
    // apply repeats this choice, so that the start value and the written value belong to the same
    // thing.
    if (const RectTransform* r = target.rectIfAny()) {
      st.from = {r->sizeDelta.x, r->sizeDelta.y, 0};
    } else if (auto* sprite = target.getComponent<SpriteRenderer>()) {
      st.from = {sprite->size.x, sprite->size.y, 0};
    } else {
      st.from = {target.rect().sizeDelta.x, target.rect().sizeDelta.y, 0};
    }
  };
  s.apply = [&target](const TweenState& st, float t) {
    const Vec2 size = lerp(st.from, st.to, t).xy();
    if (!target.rectIfAny()) {
      if (auto* sprite = target.getComponent<SpriteRenderer>()) {
        sprite->size = size;
        return;
      }
    }
    target.rect().sizeDelta = size;
  };
  return target.scene().tweens().add(target.scene(), std::move(s));
}

namespace {
template <class WithColor>
Tween opacityTween(WithColor& holder, float to, float duration) {
  GameObject& owner = holder.gameObject();
  TweenState s = baseState(owner, TweenChannel::Opacity, duration);
  // The tween now ends with the component instead of its object, since the functions below refer
  // to the component. targetObject still names the owner.
  s.target = holder.life().watch();
  s.to = {to, 0, 0};
  s.capture = [&holder](TweenState& st) { st.from = {holder.color.a, 0, 0}; };
  s.apply = [&holder](const TweenState& st, float t) { holder.color.a = lerp(st.from.x, st.to.x, t); };
  return owner.scene().tweens().add(owner.scene(), std::move(s));
}
}  // namespace

Tween tweenOpacity(Image& image, float to, float duration) { return opacityTween(image, to, duration); }
Tween tweenOpacity(Text& text, float to, float duration) { return opacityTween(text, to, duration); }
Tween tweenOpacity(SpriteRenderer& sprite, float to, float duration) {
  return opacityTween(sprite, to, duration);
}

Tween tweenCameraSize(Camera& camera, float to, float duration) {
  GameObject& owner = camera.gameObject();
  TweenState s = baseState(owner, TweenChannel::CameraSize, duration);
  // Follows the camera component's life for the same reason as the opacity tweens.
  s.target = camera.life().watch();
  s.to = {to, 0, 0};
  s.capture = [&camera](TweenState& st) { st.from = {camera.orthographicSize, 0, 0}; };
  s.apply = [&camera](const TweenState& st, float t) {
    camera.orthographicSize = lerp(st.from.x, st.to.x, t);
  };
  return owner.scene().tweens().add(owner.scene(), std::move(s));
}

Tween tweenValue(GameObject& owner, float from, float to, float duration, std::function<void(float)> set) {
  TweenState s = baseState(owner, TweenChannel::Value, duration);
  s.from = {from, 0, 0};
  s.to = {to, 0, 0};
  // The start value is given by the caller, but run() calls capture regardless, and calling an
  // empty std::function throws.
  s.capture = [](TweenState&) {};
  s.apply = [set = std::move(set)](const TweenState& st, float t) { set(lerp(st.from.x, st.to.x, t)); };
  return owner.scene().tweens().add(owner.scene(), std::move(s));
}

void killTweens(GameObject& target, bool complete) { target.scene().tweens().killTweens(target, complete); }

Tween popIn(GameObject& page, float duration) {
  // An older scale tween still running would write to the same scale and disturb the new one.
  page.scene().tweens().killChannel(page, TweenChannel::Scale);
  // The scale is zero before the page becomes active, so it does not show at full size first; the
  // new tween later captures this zero as its start.
  page.setLocalScale({0, 0, 0});
  page.setActive(true);
  return tweenScale(page, {1, 1, 1}, duration);
}

}  // namespace engine
