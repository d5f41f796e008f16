/*
 * Turns a frame's raw events into the touch list that game code reads. fingers_ is the lasting
 * state, in the order of the presses, and touches_ is rebuilt from it each frame. beginFrame first
 * ages the fingers left from the frame before, then applies pinch scaling held over, then the new
 * events, and writes the touches last. A finger shows as Began for one frame before it can show as
 * moved or lifted.
 */
#include "engine/input/input.hpp"

#include <algorithm>

namespace engine {

const Touch* Input::touch(int index) const {
  if (index < 0 || index >= static_cast<int>(touches_.size())) return nullptr;
  return &touches_[static_cast<size_t>(index)];
}

const Touch* Input::findFinger(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool Input::pointerDown() const { return !touches_.empty() && touches_.front().phase == TouchPhase::Began; }

bool Input::pointerHeld() const {
  return !touches_.empty() && touches_.front().phase != TouchPhase::Ended &&
         touches_.front().phase != TouchPhase::Canceled;
}

bool Input::pointerUp() const {
  return !touches_.empty() &&
         (touches_.front().phase == TouchPhase::Ended || touches_.front().phase == TouchPhase::Canceled);
}

Vec2 Input::pointerPosition() const { return touches_.empty() ? lastPointer_ : touches_.front().position; }

// Still answers in the frame a finger ends, since its entry stays until the next beginFrame.
bool Input::ownedByUi(int fingerId) const {
  for (const Finger& f : fingers_)
    if (f.id == fingerId) return f.ownedByUi;
  return false;
}

bool Input::anyOwnedByUi() const {
  for (const Finger& f : fingers_)
    if (f.ownedByUi) return true;
  return false;
}

void Input::setOwnedByUi(int fingerId, bool owned) {
  if (Finger* f = finger(fingerId)) f->ownedByUi = owned;
}

Input::Finger* Input::finger(int id) {
  // Ended entries are skipped, so an id that lifts and lands again within one batch of events can
  // get a fresh entry.
  for (Finger& f : fingers_)
    if (f.id == id && !f.ended) return &f;
  return nullptr;
}

void Input::press(int id, Vec2 p) {
  if (Finger* f = finger(id)) {
    move(id, p);  // a second down for a finger already down is a move
    (void)f;
    return;
  }
  Finger f;
  f.id = id;
  f.position = f.lastFramePosition = p;
  f.began = true;
  fingers_.push_back(f);
}

void Input::move(int id, Vec2 p) {
  Finger* f = finger(id);
  // A finger waiting to lift stays where it is for its last report.
  if (!f || f->liftPending) return;
  if (f->position == p) return;
  f->position = p;
  f->moved = true;
}

void Input::lift(int id, Vec2 p, TouchPhase phase) {
  Finger* f = finger(id);
  if (!f) return;
  // Down and up arrived in the same frame: report Began now and the end next frame, or the tap's
  // start would never be seen.
  if (f->began) {
    f->liftPending = true;
    f->endPhase = phase;
    return;
  }
  // The last stretch of movement still counts in deltaPosition, although the phase will read as
  // ended.
  if (f->position != p) {
    f->position = p;
    f->moved = true;
  }
  f->ended = true;
  f->endPhase = phase;
}

void Input::applyPinch(const InputEvent& event) {
  pinchThisFrame_ = true;
  pinchIdle_ = 0;
  if (!pinchActive_) {
    pinchActive_ = true;
    pinchCentre_ = {event.x, event.y};
    pinchHalf_ = kPinchStartHalfDistance;
    // A pinch at (400, 300) puts the fingers at x = 300 and x = 500.
    press(kPinchFingerA, {pinchCentre_.x - pinchHalf_, pinchCentre_.y});
    press(kPinchFingerB, {pinchCentre_.x + pinchHalf_, pinchCentre_.y});
    // The fingers only just went down; their first movement is shown next frame.
    pinchPendingFactor_ = event.factor > 0 ? event.factor : 1;
    return;
  }
  Finger* a = finger(kPinchFingerA);
  if (a && a->began) {
    // Further events in the opening frame multiply up: 1.5 and then 2 leave a factor of 3 for the
    // next frame.
    pinchPendingFactor_ *= event.factor > 0 ? event.factor : 1;
    return;
  }
  // The centre stays where the pinch began. Half of 100 times 1.2 gives 120, so the fingers go
  // from 200 to 240 pixels apart; the clamp keeps them from meeting or flying off without bound.
  pinchHalf_ = std::clamp(pinchHalf_ * (event.factor > 0 ? event.factor : 1), 10.0f, 4000.0f);
  move(kPinchFingerA, {pinchCentre_.x - pinchHalf_, pinchCentre_.y});
  move(kPinchFingerB, {pinchCentre_.x + pinchHalf_, pinchCentre_.y});
}

void Input::releasePinchIfIdle(float dt) {
  if (!pinchActive_ || pinchThisFrame_) return;
  pinchIdle_ += dt;
  if (pinchIdle_ < kPinchGrace) return;
  pinchActive_ = false;
  pinchPendingFactor_ = 1;
  for (int id : {kPinchFingerA, kPinchFingerB})
    if (Finger* f = finger(id)) lift(id, f->position, TouchPhase::Ended);
}

void Input::beginFrame(const std::vector<InputEvent>& events, float dt) {
  // These were reported as ended last frame, so they go before anything new is read.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (Finger& f : fingers_) {
    f.lastFramePosition = f.position;
    f.moved = false;
    f.began = false;
    f.sinceMove += dt;
    if (f.liftPending) {
      f.liftPending = false;
      f.ended = true;
    }
  }
  // Must follow the loop above, which would otherwise wipe the moved flag that these moves set.
  if (pinchActive_ && pinchPendingFactor_ != 1) {
    const float factor = pinchPendingFactor_;
    pinchPendingFactor_ = 1;
    pinchHalf_ = std::clamp(pinchHalf_ * factor, 10.0f, 4000.0f);
    move(kPinchFingerA, {pinchCentre_.x - pinchHalf_, pinchCentre_.y});
    move(kPinchFingerB, {pinchCentre_.x + pinchHalf_, pinchCentre_.y});
  }
  pinchThisFrame_ = false;
  backDown_ = backHeld_ = false;
  for (const InputEvent& e : events) {
    const Vec2 p{e.x, e.y};
    switch (e.kind) {
      case InputEvent::Kind::TouchDown: press(e.finger, p); break;
      case InputEvent::Kind::TouchMove: move(e.finger, p); break;
      case InputEvent::Kind::TouchUp: lift(e.finger, p, TouchPhase::Ended); break;
      case InputEvent::Kind::TouchCancel: lift(e.finger, p, TouchPhase::Canceled); break;
      case InputEvent::Kind::Pinch: applyPinch(e); break;
      case InputEvent::Kind::BackKey: backDown_ = backHeld_ = true; break;
      default: break;
    }
  }
  // Runs after the events because applyPinch sets pinchThisFrame_, which holds off the release.
  releasePinchIfIdle(dt);

  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // Movement within the opening frame changes the position but is never reported as a delta.
    t.deltaPosition = f.began ? Vec2{} : f.position - f.lastFramePosition;
    // The order decides: Began hides a lift still pending, and an ended finger reports its end
    // even if it also moved.
    if (f.began) t.phase = TouchPhase::Began;
    else if (f.ended) t.phase = f.endPhase;
    else if (f.moved) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    // Read before the reset, so it includes this frame: two still frames of 0.02 s and then a move
    // give about 0.06.
    t.deltaTime = f.sinceMove;
    if (f.began || f.moved) f.sinceMove = 0;
    touches_.push_back(t);
  }
  if (!touches_.empty()) lastPointer_ = touches_.front().position;
  // Resets only in a frame without touches, so lifting one of two fingers leaves the peak at 2.
  sequencePeak_ = touches_.empty() ? 0 : std::max(sequencePeak_, touchCount());
}

}  // namespace engine
