#pragma once
// Component: a piece of behaviour attached to a GameObject. The engine calls the virtuals below
// in a fixed order:
//   awake()        once, the first time the object is active in the hierarchy after it was
//                  built (for an object built active: right after the scene is built and wired,
//                  or right after instantiate() returns its tree)
//   onEnable()     each time the component becomes active and enabled (right after awake too)
//   start()        once, before the first fixedUpdate() or update() it receives
//   fixedUpdate()  each fixed step of kFixedStep seconds, while active and enabled
//   update(dt)     each frame, while active and enabled
//   onDisable()    each time it stops being active and enabled (also before onDestroy)
//   onDestroy()    once, when its object is removed at the end of the frame (only if awake ran)
// The empty defaults of fixedUpdate, update and the trigger calls note that the component does
// not use them, and the engine stops calling them; an override never calls these defaults.
#include <cstdint>
#include <functional>

#include "engine/scene/life.hpp"

namespace engine {

class GameObject;
class Scene;
class Game;
class Collider;
struct Vec3;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;
  Game& game() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Lifecycle (see the table above).
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update(float dt) {
    (void)dt;
    updateUnused_ = true;
  }
  virtual void fixedUpdate() { fixedUpdateUnused_ = true; }
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Overlaps of a sensor collider with another collider, delivered to every component of both
  // objects involved; `other` is the collider of the other object.
  virtual void onTriggerEnter(Collider& other) {
    (void)other;
    deafTo_ |= kDeafToEnter;
  }
  virtual void onTriggerStay(Collider& other) {
    (void)other;
    deafTo_ |= kDeafToStay;
  }
  virtual void onTriggerExit(Collider& other) {
    (void)other;
    deafTo_ |= kDeafToExit;
  }
  // Whether the trigger call of this phase (0 enter, 1 stay, 2 exit) is known to do nothing.
  bool deafToTrigger(int phase) const { return (deafTo_ >> phase) & 1; }

  // The app went to the background (true) or came back (false); the app is about to quit.
  virtual void onApplicationPause(bool paused) { (void)paused; }
  virtual void onApplicationQuit() {}

  Life& life() { return life_; }
  const Life& life() const { return life_; }

 protected:
  // Called from a fixedUpdate override: the component needs no fixed steps from now on (what
  // it did is taken along by another). The engine calls it no more, from the next step on.
  void leaveFixedSteps() { fixedUpdateUnused_ = true; }

 private:
  friend class GameObject;
  friend class Scene;
  static constexpr unsigned char kDeafToEnter = 1, kDeafToStay = 2, kDeafToExit = 4;
  GameObject* owner_ = nullptr;
  std::uint64_t serial_ = 0;  // creation order within its scene
  Life life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // onEnable has run without a matching onDisable
  bool removed_ = false;
  bool fixedUpdateUnused_ = false;  // the default ran: leave it out of the fixed steps
  bool updateUnused_ = false;       // the default ran: leave it out of the frames
  unsigned char deafTo_ = 0;
};

}  // namespace engine
