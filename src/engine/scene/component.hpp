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
  virtual void update(float dt) { (void)dt; }
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Overlaps of a sensor collider with another collider, delivered to every component of both
  // objects involved; `other` is the collider of the other object.
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  virtual void onTriggerStay(Collider& other) { (void)other; }
  virtual void onTriggerExit(Collider& other) { (void)other; }

  // The app went to the background (true) or came back (false); the app is about to quit.
  virtual void onApplicationPause(bool paused) { (void)paused; }
  virtual void onApplicationQuit() {}

  Life& life() { return life_; }
  const Life& life() const { return life_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  Life life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // onEnable has run without a matching onDisable
  bool removed_ = false;
};

}  // namespace engine
