/*
 * Owns one level's objects, sends their components' callbacks and gathers what they draw. A
 * component is registered, woken once its object is active in a live scene, started by
 * runPendingStarts(), and only then merged into the fixed and frame step lists. Removal takes two
 * steps: destroy() marks and queues, then runEndOfFrame() sends the callbacks, detaches the trees,
 * purges the lists and frees the memory. Only the object store owns; the other lists hold plain
 * pointers, which is why the purge must come before the freeing.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>

#include "engine/anim/tween.hpp"
#include "engine/backend/backend.hpp"
#include "engine/collision/physics_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/loop/game.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view/camera.hpp"

namespace engine {

struct Scene::DrawScratch {
  std::vector<SpriteDraw> sprites;
};

namespace {

// The layer decides first and the order counts only within a layer. Items equal in both compare
// false either way, so the stable sort leaves them in the order they were collected.
bool drawsBefore(const SpriteDraw& a, const SpriteDraw& b) {
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
  return a.order < b.order;
}

// A stable merge sort through a buffer kept from frame to frame, so drawing allocates nothing
// once the buffer has grown to the scene's sprite count.
void sortSprites(std::vector<SpriteDraw>& items, std::vector<SpriteDraw>& buffer) {
  const size_t n = items.size();
  if (n < 2) return;
  buffer.resize(n);
  std::vector<SpriteDraw>* from = &items;
  std::vector<SpriteDraw>* to = &buffer;
  // Each pass merges neighbouring runs of width items into the other vector. With n = 5 the widths
  // are 1, 2 and 4, and min() clips the last run: at width 2, lo = 4 gives mid = hi = 5, so the
  // odd item is simply copied across.
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      const size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      std::merge((*from).begin() + static_cast<std::ptrdiff_t>(lo), (*from).begin() + static_cast<std::ptrdiff_t>(mid),
                 (*from).begin() + static_cast<std::ptrdiff_t>(mid), (*from).begin() + static_cast<std::ptrdiff_t>(hi),
                 (*to).begin() + static_cast<std::ptrdiff_t>(lo), drawsBefore);
    }
    std::swap(from, to);
  }
  // After an odd number of passes, such as the three for n = 5, the sorted result lies in the
  // buffer. Swapping the vectors hands it back without copying the elements.
  if (from != &items) items.swap(buffer);
}

}  // namespace

Scene::Scene(Game& game, std::string name)
    : game_(&game),
      name_(std::move(name)),
      physics_(std::make_unique<PhysicsScene>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      tweens_(std::make_unique<Tweens>()),
      scheduler_(std::make_unique<Scheduler>()),
      drawScratch_(std::make_unique<DrawScratch>()) {
  if (game.options().seed) random_.seed(*game.options().seed);
}

Scene::~Scene() {
  // Sends the farewell callbacks while all services still exist. It returns at once if the scene
  // never went live or was shut down before.
  shutdown();
  // Timers and tweens go before the objects they may refer to.
  scheduler_->clear();
  tweens_->clear();
  // Components may unregister from the services while they go; keep those alive until the end.
  roots_.clear();
  objects_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& object = *owned;
  // Must match the slot in objects_ at all times, because takeFromStore() finds the object by it.
  object.storeIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  object.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&object);
    // An object made under an inactive parent starts inactive in the hierarchy, so
    // registerComponent() leaves its components asleep.
    object.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(&object);
  }
  return object;
}

void Scene::addRoot(GameObject& object) { roots_.push_back(&object); }

// Clears the kept mark as well, since only a root can carry it. An object in neither list is left
// alone.
void Scene::removeRoot(GameObject& object) {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  if (it != roots_.end()) roots_.erase(it);
  auto kept = std::find(keptRoots_.begin(), keptRoots_.end(), &object);
  if (kept != keptRoots_.end()) keptRoots_.erase(kept);
}

// Marks the whole subtree at once, so a later destroy() on a descendant returns early and
// wakeTree() passes it over. Only the top is queued, because removal takes the subtree along.
// Destroying a child and then its parent queues both, which runEndOfFrame() reduces to the parent.
void Scene::destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyRequested_ = true;
    scheduler_->dropAllOfObject(*o);
    for (GameObject* c : o->children_) stack.push_back(c);
  }
  pendingDestroy_.push_back(&object);
}

// Several roots may share a name, so each match is tried until one holds the rest of the path. For
// "a/b/c" every root named "a" is asked for "b/c".
GameObject* Scene::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root;
    if (GameObject* found = root->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  // Roots and children are pushed in reverse, so the stack pops them in tree order. An inactive
  // object is dropped together with its subtree.
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    if (o->compareTag(tag)) return o;
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

Scene::BuildBatch::BuildBatch(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildBatch::~BuildBatch() {
  // Only the outermost batch wakes anything. In a scene that isn't live yet, goLive() does the
  // waking.
  if (--scene_.buildDepth_ > 0 || !scene_.live_) return;
  std::vector<GameObject*> waiting;
  // Emptied before the loop, because awake() may open a batch of its own that fills and drains the
  // same list.
  waiting.swap(scene_.pendingWake_);
  // Ancestors first, so that each tree wakes in tree order.
  auto depth = [](const GameObject* o) {
    int d = 0;
    for (; o->parent(); o = o->parent()) ++d;
    return d;
  };
  // Equal depths keep the order in which they were queued. An object listed twice, or already
  // reached through its ancestor, isn't woken again, since wakeTree() checks each component's
  // flags.
  std::stable_sort(waiting.begin(), waiting.end(),
                   [&](const GameObject* a, const GameObject* b) { return depth(a) < depth(b); });
  for (GameObject* object : waiting) scene_.wakeTree(*object);
}

void Scene::keepAcrossScenes(GameObject& root) {
  if (root.parent()) {
    logError("only a root object can be kept across scenes: " + root.name());
    return;
  }
  if (!isKeptAcrossScenes(root)) keptRoots_.push_back(&root);
}

bool Scene::isKeptAcrossScenes(const GameObject& root) const {
  return std::find(keptRoots_.begin(), keptRoots_.end(), &root) != keptRoots_.end();
}

// Outside a batch, awake() and onEnable() run right here, before the caller continues; start()
// waits for runPendingStarts(). In a scene not yet live, or under an inactive object, the
// component only gets its serial and list entry, and a later wake picks it up.
void Scene::registerComponent(Component& component) {
  behaviours_.push_back(&component);
  component.serial_ = nextComponentSerial_++;
  GameObject& owner = component.gameObject();
  if (!live_ || !owner.activeInHierarchy()) return;
  if (buildDepth_ > 0) {
    // Comparing with the last entry is enough to queue an object once when several components are
    // added to it in a row.
    if (pendingWake_.empty() || pendingWake_.back() != &owner) pendingWake_.push_back(&owner);
    return;
  }
  component.awoken_ = true;
  component.awake();
  // Everything is checked again after awake(), which may have disabled the component, switched its
  // object off, or toggled it and so caused onEnable() already.
  if (component.enabled_ && owner.activeInHierarchy() && !component.enabledNotified_) {
    component.enabledNotified_ = true;
    component.onEnable();
    pendingStart_.push_back(&component);
  }
}

// Walks depth first, parents before children, and may be called repeatedly: awoken_ and
// enabledNotified_ keep each callback from going out twice. An inactive or doomed object hides its
// whole subtree from the walk.
void Scene::wakeTree(GameObject& root) {
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy() || o->destroyRequested_) continue;
    // Indexed because awake() may add components and grow the vector; the loop then reaches the
    // new ones too.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.awoken_) {
        // Set before the call, so that a nested wake from inside awake() doesn't run it again.
        c.awoken_ = true;
        c.awake();
      }
      if (c.enabled_ && !c.enabledNotified_ && o->activeInHierarchy() && !c.removed_) {
        c.enabledNotified_ = true;
        c.onEnable();
        pendingStart_.push_back(&c);
      }
    }
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

void Scene::goLive() {
  if (live_) return;
  live_ = true;
  pendingWake_.clear();
  // A copy, since awake() may add or remove roots. Components made meanwhile wake through
  // registerComponent(), as live_ is already true.
  std::vector<GameObject*> roots = roots_;
  for (GameObject* root : roots) wakeTree(*root);
}

// Handles the components of this one object and doesn't descend to its children. Inside a batch,
// switching on is queued until the batch ends, while switching off takes effect at once.
void Scene::objectActivationChanged(GameObject& object, bool nowActive) {
  if (!live_) return;
  if (buildDepth_ > 0) {
    if (nowActive) pendingWake_.push_back(&object);
    if (!nowActive) {
      for (auto& c : object.components_) disableComponent(*c);
      scheduler_->stopAllOfObject(object);
    }
    return;
  }
  if (nowActive) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      // An earlier component's callback may have switched the object off again; the remaining ones
      // then stay untouched.
      if (!object.activeInHierarchy()) break;
      if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
      }
      if (c.enabled_ && !c.enabledNotified_ && !c.removed_) {
        c.enabledNotified_ = true;
        c.onEnable();
        // A component that has started before gets onEnable() again but no second start().
        if (!c.started_) pendingStart_.push_back(&c);
      }
    }
  } else {
    for (auto& c : object.components_) disableComponent(*c);
    scheduler_->stopAllOfObject(object);
  }
}

// enabledNotified_ pairs the callbacks: onDisable() goes out once per onEnable(), and not at all
// to a component that had none. Clearing it before the call stops a nested disable from sending a
// second one.
void Scene::disableComponent(Component& c) {
  if (!c.enabledNotified_) return;
  c.enabledNotified_ = false;
  c.onDisable();
}

void Scene::componentEnabledChanged(Component& c) {
  GameObject& owner = c.gameObject();
  // Before awake() a change is only remembered in enabled_, which the waking code reads for
  // itself.
  if (!live_ || !owner.activeInHierarchy() || !c.awoken_ || c.removed_) return;
  if (c.enabled_ && !c.enabledNotified_) {
    c.enabledNotified_ = true;
    c.onEnable();
    if (!c.started_) pendingStart_.push_back(&c);
  } else if (!c.enabled_) {
    disableComponent(c);
  }
}

void Scene::runPendingStarts() {
  // start() may enable more components; they join the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // Entries can be stale. Switching a component off and on before its start queues it twice, and
    // started_ stops the second. One that is switched off now is dropped here and queued again by
    // its next onEnable().
    if (c->removed_ || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    justStarted_.push_back(c);
    c->start();
  }
  pendingStart_.clear();
  joinStepLists();
}

void Scene::joinStepLists() {
  // Components step only once started, and always in the order they were made: the newly
  // started ones are merged in by creation order. Starts happen only here, never while a list
  // is being walked.
  if (justStarted_.empty()) return;
  auto byCreation = [](const Component* a, const Component* b) { return a->serial_ < b->serial_; };
  std::sort(justStarted_.begin(), justStarted_.end(), byCreation);
  auto join = [&](std::vector<Component*>& list, auto unused) {
    mergeScratch_.clear();
    for (Component* c : justStarted_)
      if (!(c->*unused) && !c->removed_) mergeScratch_.push_back(c);
    if (mergeScratch_.empty()) return;
    const std::size_t before = list.size();
    list.insert(list.end(), mergeScratch_.begin(), mergeScratch_.end());
    // Both parts are already sorted by serial, so a merge is enough: 2, 5, 9 with 3, 7 becomes 2,
    // 3, 5, 7, 9.
    std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(before), list.end(), byCreation);
  };
  join(fixedBehaviours_, &Component::fixedUpdateUnused_);
  join(frameBehaviours_, &Component::updateUnused_);
  justStarted_.clear();
}

void Scene::runFixedStep() {
  const size_t count = fixedBehaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = fixedBehaviours_[i];
    if (c->started_ && c->enabled_ && !c->removed_ && c->owner_->activeInHierarchy_) {
      c->fixedUpdate();
      // The flag is read after the call, and the component leaves the list only once the walk is
      // over, since erasing here would shift the indexes.
      if (c->fixedUpdateUnused_) fixedListHasUnused_ = true;
    }
  }
  if (fixedListHasUnused_) {
    std::erase_if(fixedBehaviours_, [](Component* c) { return c->fixedUpdateUnused_; });
    fixedListHasUnused_ = false;
  }
  // Physics comes last, so it works with whatever the fixedUpdate() calls have just changed.
  physics_->step(kFixedStep);
}

void Scene::runUpdate(float dt) {
  const size_t count = frameBehaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = frameBehaviours_[i];
    // destroyRequested_ isn't consulted, so an object queued for removal still updates until the
    // end of the frame.
    if (c->started_ && c->enabled_ && !c->removed_ && c->owner_->activeInHierarchy_) {
      c->update(dt);
      if (c->updateUnused_) frameListHasUnused_ = true;
    }
  }
  if (frameListHasUnused_) {
    std::erase_if(frameBehaviours_, [](Component* c) { return c->updateUnused_; });
    frameListHasUnused_ = false;
  }
}

void Scene::runTimers(double now, std::uint64_t frame) { scheduler_->run(now, frame); }

void Scene::runTweens(float dt) { tweens_->run(dt, game_->frameCount()); }

// Sends every onDisable() in the tree before the first onDestroy(), parents first, while the tree
// is still whole. A component that was never woken gets no onDestroy(), only the removed_ mark
// that the purge looks for.
void Scene::collectDestroyedSubtree(GameObject& object) {
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    order.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (GameObject* o : order)
    for (auto& c : o->components_) disableComponent(*c);
  for (GameObject* o : order)
    for (auto& c : o->components_)
      if (c->awoken_ && !c->removed_) {
        c->removed_ = true;
        c->onDestroy();
      } else {
        c->removed_ = true;
      }
}

void Scene::removeObjectTree(GameObject& object) {
  if (object.parent_) {
    auto& siblings = object.parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), &object);
    if (it != siblings.end()) siblings.erase(it);
    object.parent_ = nullptr;
  } else {
    removeRoot(object);
  }
  std::vector<GameObject*> stack{&object};
  std::vector<GameObject*> all;
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    all.push_back(o);
    for (GameObject* c : o->children_) stack.push_back(c);
  }
  for (GameObject* o : all) {
    ui_->forget(*o);
    scheduler_->dropAllOfObject(*o);
    // From here on each Ref to this component reads null, although its memory lasts until
    // pendingFree_ is cleared.
    for (auto& c : o->components_) c->life_.end();
    o->life_.end();
  }
  // The component lists still point into this tree; the flag makes runEndOfFrame() compact them
  // before it frees anything.
  behavioursHaveHoles_ = true;
  // Free the objects: swap each with the last slot of the store.
  for (GameObject* o : all) pendingFree_.push_back(takeFromStore(*o));
}

// Takes the object out of the store in constant time by swapping it with the last slot.
std::unique_ptr<GameObject> Scene::takeFromStore(GameObject& object) {
  const size_t index = object.storeIndex_;
  const size_t last = objects_.size() - 1;
  // With five slots and index 1, slots 1 and 4 trade places, the moved object's storeIndex_
  // becomes 1 and the last slot is popped. The store therefore doesn't keep creation order.
  if (index != last) {
    std::swap(objects_[index], objects_[last]);
    objects_[index]->storeIndex_ = index;
  }
  std::unique_ptr<GameObject> owned = std::move(objects_.back());
  objects_.pop_back();
  return owned;
}

void Scene::runEndOfFrame() {
  // onDestroy may destroy more; a few rounds settle it.
  for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
    // Requests made by callbacks land in the emptied queue and form the next round. Whatever is
    // left after 16 rounds waits for the next call.
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    std::vector<GameObject*> alive;
    // An object removed in an earlier round is still held by pendingFree_, so its life() can be
    // read; the ended token filters it out.
    for (GameObject* o : batch)
      if (o->life().alive() && std::find(alive.begin(), alive.end(), o) == alive.end())
        alive.push_back(o);
    // Skip objects whose ancestor is also going: the ancestor takes them along.
    std::vector<GameObject*> tops;
    for (GameObject* o : alive) {
      bool covered = false;
      for (GameObject* other : alive)
        if (other != o && other->isAncestorOf(*o)) covered = true;
      if (!covered) tops.push_back(o);
    }
    // All callbacks go out before any tree is detached, so an onDestroy() can still reach the
    // other trees leaving in this round.
    for (GameObject* o : tops) collectDestroyedSubtree(*o);
    for (GameObject* o : tops) removeObjectTree(*o);
  }
  if (behavioursHaveHoles_) {
    std::erase_if(behaviours_, [](Component* c) { return c->removed_; });
    std::erase_if(fixedBehaviours_, [](Component* c) { return c->removed_; });
    std::erase_if(frameBehaviours_, [](Component* c) { return c->removed_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->removed_; });
    behavioursHaveHoles_ = false;
  }
  // Has to be last, because the predicates above read removed_ through pointers to these objects'
  // components.
  pendingFree_.clear();
}

// Kept roots receive no callbacks and stay in the store, ready for transferKeptObjects(). A second
// call finds live_ false and returns.
void Scene::shutdown() {
  if (!live_) return;
  std::vector<GameObject*> roots = roots_;
  for (GameObject* root : roots)
    if (!isKeptAcrossScenes(*root)) collectDestroyedSubtree(*root);
  for (GameObject* root : roots)
    if (!isKeptAcrossScenes(*root)) removeObjectTree(*root);
  std::erase_if(behaviours_, [](Component* c) { return c->removed_; });
  std::erase_if(fixedBehaviours_, [](Component* c) { return c->removed_; });
  std::erase_if(frameBehaviours_, [](Component* c) { return c->removed_; });
  std::erase_if(pendingStart_, [](Component* c) { return c->removed_; });
  pendingFree_.clear();
  pendingDestroy_.clear();
  live_ = false;
}

void Scene::broadcastPause(bool paused) {
  // The count is fixed up front, so a component added by a handler isn't told in this round, and
  // indexing survives the list growing.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i];
    if (c->awoken_ && !c->removed_ && c->isActiveAndEnabled()) c->onApplicationPause(paused);
  }
}

void Scene::broadcastQuit() {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i];
    if (c->awoken_ && !c->removed_ && c->isActiveAndEnabled()) c->onApplicationQuit();
  }
}

void Scene::registerSprite(SpriteRenderer& sprite) { sprites_.push_back(&sprite); }
void Scene::unregisterSprite(SpriteRenderer& sprite) { std::erase(sprites_, &sprite); }
void Scene::registerParticles(ParticleSystem& particles) { particles_.push_back(&particles); }
void Scene::unregisterParticles(ParticleSystem& particles) { std::erase(particles_, &particles); }

void Scene::collectDraw(DrawList& out) {
  // Without a main camera, out.camera keeps the values it came with.
  if (mainCamera_ && mainCamera_->life().alive()) {
    const Vec3 p = mainCamera_->gameObject().position();
    out.camera.x = p.x;
    out.camera.y = p.y;
    out.camera.size = mainCamera_->orthographicSize;
    out.camera.clear = mainCamera_->background;
  }
  for (SpriteRenderer* s : sprites_)
    if (s->isActiveAndEnabled()) out.sprites.push_back(s->toDraw());
  for (ParticleSystem* p : particles_)
    if (p->isActiveAndEnabled()) p->appendDraws(out.sprites);
  // Sprites and particles share one sort, so they interleave by layer and order. On a tie the
  // sprites come first, having been appended first.
  sortSprites(out.sprites, drawScratch_->sprites);
  ui_->collectDraw(out.ui);
}

void Scene::transferKeptObjects(Scene& target) {
  // Loops over a copy, because removeRoot() erases from keptRoots_ on the way.
  for (GameObject* root : std::vector<GameObject*>(keptRoots_)) {
    std::vector<GameObject*> all;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      all.push_back(o);
      for (GameObject* c : o->children_) stack.push_back(c);
    }
    removeRoot(*root);
    target.roots_.push_back(root);
    target.keptRoots_.push_back(root);
    for (GameObject* o : all) {
      // Only the ownership moves; the object keeps its address, so pointers and Refs to it still
      // hold.
      std::unique_ptr<GameObject> owned = takeFromStore(*o);
      o->storeIndex_ = target.objects_.size();
      target.objects_.push_back(std::move(owned));
      o->scene_ = &target;
      for (auto& c : o->components_) {
        std::erase(behaviours_, c.get());
        std::erase(fixedBehaviours_, c.get());
        std::erase(frameBehaviours_, c.get());
        std::erase(pendingStart_, c.get());
        target.behaviours_.push_back(c.get());
        // The step lists are ordered by serial, and numbers from two scenes could clash. A fresh
        // one from the target is its highest so far, so appending below keeps those lists sorted.
        c->serial_ = target.nextComponentSerial_++;
        if (c->started_ && !c->fixedUpdateUnused_) target.fixedBehaviours_.push_back(c.get());
        if (c->started_ && !c->updateUnused_) target.frameBehaviours_.push_back(c.get());
        // Drawing lists belong to a scene, so sprites and particles must change lists along with
        // their object.
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get())) {
          unregisterSprite(*sprite);
          target.registerSprite(*sprite);
        }
        if (auto* particles = dynamic_cast<ParticleSystem*>(c.get())) {
          unregisterParticles(*particles);
          target.registerParticles(*particles);
        }
      }
    }
  }
  keptRoots_.clear();
}

}  // namespace engine
