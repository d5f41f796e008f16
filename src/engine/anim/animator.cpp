/*
 * Picks one clip at a time and writes its pose onto the parts of the object. Each update() lets
 * evaluate() choose the clip, moves time_ forward and has sample() write the values. A change of
 * clip goes through enter(), which resets the time and calls bind() to look the parts up once, so
 * sampling needs no search by path. clip_ and the bound tracks point into clips_, so both must be
 * renewed whenever that vector changes.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

void Animator::addClip(AnimationClip clip) {
  // vectorAt() and keyAt() walk the keys in order and stop early, so they rely on this sorting.
  // Keys with equal times keep their given order, and keyAt() takes the last of them.
  for (auto& track : clip.tracks)
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  const std::string name = clip.name;
  auto it = std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
  if (it != clips_.end()) *it = std::move(clip);
  else clips_.push_back(std::move(clip));
  // Bound tracks point into clips_, which may have moved.
  if (!current_.empty()) {
    // time_ is left alone, so replacing the running clip carries on from the same moment. A clip
    // that was entered before it was added is found here.
    clip_ = findClip(current_);
    bind();
  }
}

void Animator::setDefaultClip(std::string name) { default_ = std::move(name); }

void Animator::whenInteger(std::string parameter, int value, std::string clip) {
  rules_.push_back({std::move(parameter), value, std::move(clip)});
}

void Animator::onTrigger(std::string trigger, std::string clip) {
  triggerClips_[std::move(trigger)] = std::move(clip);
}

void Animator::setInteger(std::string_view parameter, int value) {
  auto it = integers_.find(parameter);
  if (it == integers_.end()) integers_.emplace(std::string(parameter), value);
  else it->second = value;
}

int Animator::getInteger(std::string_view parameter) const {
  auto it = integers_.find(parameter);
  return it == integers_.end() ? 0 : it->second;
}

void Animator::setTrigger(std::string_view trigger) {
  // Setting a trigger twice before it is used plays its clip once.
  if (!isTriggerSet(trigger)) setTriggers_.emplace_back(trigger);
}

void Animator::resetTrigger(std::string_view trigger) {
  std::erase_if(setTriggers_, [&](const std::string& t) { return t == trigger; });
}

bool Animator::isTriggerSet(std::string_view trigger) const {
  return std::find(setTriggers_.begin(), setTriggers_.end(), trigger) != setTriggers_.end();
}

const AnimationClip* Animator::findClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

std::string Animator::chooseByRules() const {
  // A parameter that was never set reads as 0, so a rule for 0 can match from the beginning.
  for (const Rule& r : rules_)
    if (getInteger(r.parameter) == r.value) return r.clip;
  return default_;
}

void Animator::play(std::string_view clip) {
  playingTrigger_ = false;
  enter(std::string(clip));
  sample();
}

void Animator::enter(const std::string& clip) {
  current_ = clip;
  clip_ = findClip(clip);
  time_ = 0;
  if (!clip_ && !clip.empty()) logError("animator has no clip " + clip);
  bind();
}

void Animator::bind() {
  bound_.clear();
  if (!clip_) return;
  for (const ClipTrack& track : clip_->tracks) {
    // A path that finds no part drops the track without a message; it is looked up again only at
    // the next bind().
    GameObject* part = track.part.empty() ? &gameObject() : gameObject().findChild(track.part);
    if (part) bound_.push_back({&track, Ref<GameObject>(part)});
  }
}

bool Animator::clipFinished() const { return clip_ && !clip_->loop && time_ >= clip_->length; }

void Animator::start() {
  // A clip started by play() before this call is kept.
  if (current_.empty()) enter(chooseByRules());
  sample();
}

void Animator::evaluate() {
  // A set trigger with a clip wins; it is used up by playing.
  for (auto it = setTriggers_.begin(); it != setTriggers_.end(); ++it) {
    // Triggers are tried in the order they were set. One without a clip stays set and does not
    // hold up those behind it.
    auto clip = triggerClips_.find(*it);
    if (clip == triggerClips_.end()) continue;
    const std::string name = clip->second;
    setTriggers_.erase(it);
    playingTrigger_ = true;
    enter(name);
    return;
  }
  // While a triggered clip runs, the rules are not consulted, so changed integers take effect only
  // after its end.
  if (playingTrigger_) {
    if (!clipFinished()) return;
    playingTrigger_ = false;
  }
  const std::string wanted = chooseByRules();
  // Entering only on a change matters: enter() sets the time to 0, so the clip would otherwise
  // restart in each frame.
  if (wanted != current_) enter(wanted);
}

void Animator::update(float dt) {
  evaluate();
  if (!clip_) return;
  time_ += dt * speed;
  if (clip_->loop && clip_->length > 0) {
    // The remainder is kept so that loops run evenly: with length 1, a time of 1.25 becomes 0.25.
    time_ = std::fmod(time_, clip_->length);
  } else if (time_ > clip_->length) {
    // Stopping exactly at the length shows the final pose and makes clipFinished() true.
    time_ = clip_->length;
  }
  sample();
  if (playingTrigger_ && clipFinished()) {
    // Hand back to the rules at once, so the next frame already shows the resting clip.
    playingTrigger_ = false;
    const std::string wanted = chooseByRules();
    if (wanted != current_) {
      enter(wanted);
      sample();
    }
  }
}

namespace {

// The key at or before t, or the first.
const ClipKey& keyAt(const std::vector<ClipKey>& keys, float t) {
  const ClipKey* chosen = &keys.front();
  for (const ClipKey& k : keys) {
    if (k.time <= t) chosen = &k;
    else break;
  }
  return *chosen;
}

// Holds the first value before the first key and the last value after the last one. Between keys
// at 1 and 3, a time of 2 gives the fraction 0.5.
Vec3 vectorAt(const std::vector<ClipKey>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const ClipKey& a = keys[i - 1];
      const ClipKey& b = keys[i];
      const float span = b.time - a.time;
      return lerp(a.value, b.value, span > 0 ? (t - a.time) / span : 1);
    }
  }
  return keys.back().value;
}

void setOpacity(GameObject& part, float a) {
  if (auto* sprite = part.getComponent<SpriteRenderer>()) sprite->color.a = a;
  if (auto* graphic = part.getComponent<Graphic>()) graphic->color.a = a;
}

void setPicture(GameObject& part, const std::string& picture) {
  if (auto* sprite = part.getComponent<SpriteRenderer>()) sprite->picture = picture;
  else if (auto* image = part.getComponent<Image>()) image->picture = picture;
}

}  // namespace

void Animator::sample() {
  for (const Bound& b : bound_) {
    GameObject* part = b.part.get();
    // The part may be gone since bind(), and both key lookups call front(), which needs at least
    // one key.
    if (!part || b.track->keys.empty()) continue;
    const auto& keys = b.track->keys;
    switch (b.track->property) {
      case ClipProperty::LocalPosition: part->setLocalPosition(vectorAt(keys, time_)); break;
      case ClipProperty::LocalScale: part->setLocalScale(vectorAt(keys, time_)); break;
      case ClipProperty::LocalRotation: part->setLocalEulerAngles(vectorAt(keys, time_)); break;
      case ClipProperty::Opacity: setOpacity(*part, vectorAt(keys, time_).x); break;
      case ClipProperty::FlipX: {
        Vec3 e = part->localEulerAngles();
        // The flip is a half turn about y; x and z keep their present angles.
        e.y = keyAt(keys, time_).flag ? 180.0f : 0.0f;
        part->setLocalEulerAngles(e);
        break;
      }
      case ClipProperty::Active: part->setActive(keyAt(keys, time_).flag); break;
      case ClipProperty::Picture: setPicture(*part, keyAt(keys, time_).picture); break;
    }
  }
}

}  // namespace engine
