#pragma once
// Scene: owns every GameObject of one level and the per-scene services (random numbers,
// physics, user interface, tweens, timers). Game drives it; game code reaches it through
// Component::scene().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

class Camera;
class Canvas;
class PhysicsScene;
class Scheduler;
class Tweens;
class UiSystem;
class SpriteRenderer;
class ParticleSystem;
struct DrawList;

class Scene {
 public:
  Scene(Game& game, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Game& game() const { return *game_; }
  const std::string& name() const { return name_; }

  // Makes an object (active, at the origin) as the last child of `parent`, or as the last root.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Removal at the end of the frame: until then the object is still a child of its parent and
  // still counted. Delayed calls and sequences owned by its components stop at once.
  void destroy(GameObject& object);

  const std::vector<GameObject*>& roots() const { return roots_; }
  GameObject* find(std::string_view path) const;  // "root/child/grandchild"
  GameObject* findWithTag(std::string_view tag) const;  // first in tree order, active only
  size_t objectCount() const { return objects_.size(); }

  Random& random() { return random_; }
  PhysicsScene& physics() { return *physics_; }
  UiSystem& ui() { return *ui_; }
  Tweens& tweens() { return *tweens_; }
  Scheduler& scheduler() { return *scheduler_; }
  Camera* mainCamera() const { return mainCamera_; }
  void setMainCamera(Camera* camera) { mainCamera_ = camera; }

  // While a BuildBatch is alive, new objects and components wait with awake()/onEnable() until
  // the batch ends; then the whole tree wakes in tree order. Scene builders and instantiate use it
  // so that references can be wired before anything runs.
  class BuildBatch {
   public:
    explicit BuildBatch(Scene& scene);
    ~BuildBatch();
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;

   private:
    Scene& scene_;
  };

  // Objects that should outlive a scene switch (a music carrier). Only roots can be kept.
  void keepAcrossScenes(GameObject& root);
  bool isKeptAcrossScenes(const GameObject& root) const;

  // --- driven by Game -------------------------------------------------------------------------
  bool isLive() const { return live_; }
  void goLive();                 // wakes everything built so far
  void runPendingStarts();
  void runFixedStep();           // fixedUpdate of everything, then physics and triggers
  void runUpdate(float dt);
  void runTimers(double now, std::uint64_t frame);  // due delayed calls, sequence resumptions
  void runTweens(float dt);
  void runEndOfFrame();          // removals
  void shutdown();               // onDisable/onDestroy for everything (scene is being unloaded)
  void broadcastPause(bool paused);
  void broadcastQuit();
  void collectDraw(DrawList& out);
  // Moves a kept root (and its tree) into `target`.
  void transferKeptObjects(Scene& target);

  // --- used by the engine's own components ----------------------------------------------------
  void registerComponent(Component& component);
  void registerSprite(SpriteRenderer& sprite);
  void unregisterSprite(SpriteRenderer& sprite);
  void registerParticles(ParticleSystem& particles);
  void unregisterParticles(ParticleSystem& particles);
  bool isBuilding() const { return buildDepth_ > 0; }
  void wakeTree(GameObject& root);  // awake + onEnable over a freshly built, active tree
  void objectActivationChanged(GameObject& object, bool nowActive);
  void componentEnabledChanged(Component& component);
  void addRoot(GameObject& object);
  void removeRoot(GameObject& object);
  std::unique_ptr<GameObject> takeFromStore(GameObject& object);

 private:
  void removeObjectTree(GameObject& object);
  void disableComponent(Component& component);
  void collectDestroyedSubtree(GameObject& object);

  Game* game_;
  std::string name_;
  Random random_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> keptRoots_;
  std::vector<Component*> behaviours_;      // creation order; null slots compacted at frame end
  // The same order, less the components not started yet and those whose fixedUpdate or update
  // turned out to be the empty default: a farm has thousands of pictures and colliders, hidden
  // pages and templates that never start, and a few dozen behaviours.
  std::vector<Component*> fixedBehaviours_;
  std::vector<Component*> frameBehaviours_;
  std::uint64_t nextComponentSerial_ = 1;  // creation order, the order of the lists above
  std::vector<Component*> justStarted_;    // joins the lists at the end of a start pass
  std::vector<Component*> mergeScratch_;
  void joinStepLists();
  bool fixedListHasUnused_ = false, frameListHasUnused_ = false;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<ParticleSystem*> particles_;
  std::vector<GameObject*> pendingWake_;
  std::vector<std::unique_ptr<GameObject>> pendingFree_;  // freed after the lists are compacted
  std::unique_ptr<PhysicsScene> physics_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Scheduler> scheduler_;
  Camera* mainCamera_ = nullptr;
  int buildDepth_ = 0;
  bool live_ = false;
  bool behavioursHaveHoles_ = false;
  struct DrawScratch;
  std::unique_ptr<DrawScratch> drawScratch_;
};

}  // namespace engine
