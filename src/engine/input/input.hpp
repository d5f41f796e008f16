#pragma once
// Touches of the current frame, built from the backend's InputEvents once per frame.
// Positions are screen pixels with the origin bottom-left, y up.
//
// A pinch event (mouse wheel or ctrl-drag on a desktop) becomes two synthetic touches, fingers
// kPinchFingerA and kPinchFingerB, placed symmetrically about the pinch point; each event scales
// their distance by its factor, so game code sees an ordinary two-finger pinch. The pair lifts
// (Ended) once no pinch event has come for kPinchGrace seconds.
#include <vector>

#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 deltaPosition{};  // movement since the last frame
  float deltaTime = 0;   // time since the last frame in which it moved (or began)
};

inline constexpr int kPinchFingerA = 1000;
inline constexpr int kPinchFingerB = 1001;
inline constexpr float kPinchStartHalfDistance = 100;  // pixels
inline constexpr float kPinchGrace = 0.25f;            // seconds

class Input {
 public:
  // This frame's touches, in the order their fingers went down. A touch that ended or was
  // cancelled appears once with that phase and is gone the next frame.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* touch(int index) const;       // by position in touches(); null when out of range
  const Touch* findFinger(int fingerId) const;

  // The primary pointer: the earliest touch still listed (touch 0 on a desktop is the mouse).
  bool pointerDown() const;   // began this frame
  bool pointerHeld() const;   // listed and not ended
  bool pointerUp() const;     // ended or cancelled this frame
  Vec2 pointerPosition() const;  // last known position, also after the lift

  // The most touches listed at once since the screen was last free of them, this frame's
  // included: a gesture that ever had two fingers down reads 2 or more until every finger has
  // lifted and a frame has gone by without any. (0 while nothing touches the screen.)
  int sequencePeak() const { return sequencePeak_; }

  // Android's back key.
  bool backKeyDown() const { return backDown_; }
  bool backKeyHeld() const { return backHeld_; }

  // A touch that began on an interactive user-interface element belongs to the UI for its whole
  // life; field code must leave it alone.
  bool ownedByUi(int fingerId) const;
  bool anyOwnedByUi() const;

  // --- driven by Game -------------------------------------------------------------------------
  void beginFrame(const std::vector<InputEvent>& events, float dt);
  void setOwnedByUi(int fingerId, bool owned);

 private:
  struct Finger {
    int id = 0;
    Vec2 position{}, lastFramePosition{};
    bool moved = false;
    bool began = false;
    bool ended = false;       // reported with endPhase this frame, gone the next
    bool liftPending = false; // lifted in the frame it began: reported the frame after
    TouchPhase endPhase = TouchPhase::Ended;
    bool ownedByUi = false;
    float sinceMove = 0;
  };
  Finger* finger(int id);
  void press(int id, Vec2 p);
  void move(int id, Vec2 p);
  void lift(int id, Vec2 p, TouchPhase phase);
  void applyPinch(const InputEvent& event);
  void releasePinchIfIdle(float dt);

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  int sequencePeak_ = 0;
  Vec2 lastPointer_{};
  bool backDown_ = false, backHeld_ = false;
  bool pinchActive_ = false, pinchThisFrame_ = false;
  float pinchIdle_ = 0;
  Vec2 pinchCentre_{};
  float pinchHalf_ = kPinchStartHalfDistance;
  float pinchPendingFactor_ = 1;
};

}  // namespace engine
