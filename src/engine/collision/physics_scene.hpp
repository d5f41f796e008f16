#pragma once
// The scene's side of physics: owns the PhysicsWorld, keeps colliders' bodies on their objects,
// steps once per fixed step and turns the world's sensor events into component calls.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/collision/collider.hpp"
#include "engine/collision/physics_layers.hpp"

namespace engine::physics {
class PhysicsWorld;
struct RayHit;
struct TriggerEvent;
}

namespace engine {

class Scene;

class PhysicsScene {
 public:
  explicit PhysicsScene(Scene& scene);
  Scene& scene() const { return scene_; }
  ~PhysicsScene();

  // First collider along the ray on the layers of the mask (sensors included).
  std::optional<ColliderHit> raycast(Vec2 origin, Vec2 direction, float length,
                                     std::uint32_t mask = kAllLayersMask);
  // First collider containing the point (earliest created first).
  std::optional<ColliderHit> overlapPoint(Vec2 point, std::uint32_t mask = kAllLayersMask);
  // Every collider containing the point, earliest created first; valid until the next call.
  std::span<const ColliderHit> overlapPointAll(Vec2 point, std::uint32_t mask = kAllLayersMask);

  // --- driven by Scene and Collider -----------------------------------------------------------
  void step(float dt);
  physics::PhysicsWorld& world() { return *world_; }
  void add(Collider& collider);
  void remove(Collider& collider);  // sends Exit for its overlaps first
  void forget(Collider& collider);  // the same without any call: the collider is being freed
  void syncAll();
  // The collider's object (or an ancestor) moved, turned, scaled or changed layer.
  void transformChanged(Collider& collider);
  void bodyCreated(Collider& collider);
  void bodyDestroyed(Collider& collider);
  // A component joined the collider's object: it may hear calls the object was deaf to.
  void listenersChanged(Collider& collider);

 private:
  struct Overlap {
    Collider* sensor;
    Collider* other;
  };
  struct PendingCall {
    int phase;
    Overlap pair;
  };
  // Orders pairs by address, the order the lookups below binary-search in.
  static bool before(const Overlap& a, const Overlap& b);
  static bool contains(const std::vector<Overlap>& sorted, const Overlap& pair);
  void collectCurrentOverlaps();
  void queueCalls();
  void sortOverlapsIfStale();
  void deliverQueuedCalls();
  void deliverWorldCalls();
  bool nextWorldCall(PendingCall& call);
  void freezeWorldWalk();
  void materializeOverlaps(const std::vector<std::uint64_t>& keys);
  void settleWorldWalk();
  bool isMember(const Collider* collider);
  void reserveForSensors();
  void deliver(int phase, Collider& sensor, Collider& other);
  void deliverTo(GameObject& object, int phase, Collider& other);
  Collider* colliderOf(std::uint32_t body) const;

  Scene& scene_;
  std::unique_ptr<physics::PhysicsWorld> world_;
  std::vector<physics::RayHit> worldHits_;
  std::vector<ColliderHit> hits_;
  std::vector<Collider*> colliders_;
  std::vector<const Collider*> sortedColliders_;  // colliders_ by address, rebuilt when stale
  bool sortedCollidersStale_ = true;
  std::uint64_t membershipChanges_ = 0;  // bumped by add and remove
  std::vector<Collider*> byBody_;  // index = body id; ids are never reused
  std::size_t sensorBodies_ = 0;
  std::uint64_t nextSerial_ = 1;
  std::vector<Collider*> pendingSync_;  // colliders whose objects changed since the last sync
  // The overlaps of the last step in the order the world reported them, and the same pairs by
  // address; `current_`/`sortedCurrent_` are this step's, swapped in once compared.
  std::vector<Overlap> overlaps_, sortedOverlaps_;
  std::vector<Overlap> current_, sortedCurrent_;
  std::vector<PendingCall> pendingCalls_;
  // While no body came or went and no collider joined or left, a body's pairs are its
  // collider's pairs: the world's own phases are the calls, and nothing needs sorting. The
  // calls are then read straight off the world's sets as they are delivered, and `overlaps_`
  // is written out only when someone needs it (a collider leaves, a body is made or undone).
  // Such a change during the calls first copies out the calls still to come, as they stand.
  struct WorldWalk {
    bool active = false;
    bool exitsDone = false;
    const std::vector<physics::TriggerEvent>* changes = nullptr;
    const std::vector<std::uint64_t>* pairs = nullptr;
    std::size_t change = 0;  // next of the world's changes()
    std::size_t pair = 0;    // next of the world's overlaps()
  };
  // Index = body id: the collider's object is known to do nothing on Stay. A Stay between two
  // such bodies is passed over without a look at either object: most of a farm's pairs are a
  // walker over the ground, and neither listens. Cleared when a component joins the object.
  std::vector<unsigned char> stayDeaf_;
  // A step with the very pairs of the last one, after a walk that made no call but Exits (every
  // going pair passed over as unheard), with no deafness forgotten since, has no call to make.
  bool stayDeafCleared_ = true;
  bool lastWalkHeardStay_ = true;
  void noteStayDeafness(Collider& collider);
  WorldWalk walk_;
  std::size_t frozenAt_ = 0;    // next of pendingCalls_ once a walk was copied out
  bool overlapsLag_ = false;    // overlaps_ is the world's overlaps() not yet written out
  bool bodiesChanged_ = true;
  std::uint64_t membershipAtLastStep_ = ~std::uint64_t{0};
  bool sortedOverlapsStale_ = false;  // sortedOverlaps_ lags overlaps_ until someone needs it
};

}  // namespace engine
