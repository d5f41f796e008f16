#include "engine/scene/game_object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/collision/physics_scene.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Game& GameObject::game() const { return scene_->game(); }

void GameObject::setLayer(int layer) {
  layer_ = layer;
  tellWatchers();  // the layer is the physics layer: the body is rebuilt on it
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive(true);
}

void GameObject::refreshActive(bool notify) {
  const bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
  if (now == activeInHierarchy_) return;
  // Flip the whole subtree first, so that onEnable/onDisable see a consistent tree.
  std::vector<GameObject*> changed;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    const bool state = o->activeSelf_ && (o->parent_ ? o->parent_->activeInHierarchy_ : true);
    if (state == o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = state;
    changed.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  // A collider coming back follows its object when it is enabled again; nothing moved here.
  if (!notify) return;
  for (GameObject* o : changed) scene_->objectActivationChanged(*o, o->activeInHierarchy_);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  if (parent && isAncestorOf(*parent)) return;  // would make a loop
  const Vec3 world = position();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    scene_->removeRoot(*this);
  }
  parent_ = parent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    scene_->addRoot(*this);
  if (keepWorldPosition) setPosition(world);
  markTransformChanged();
  refreshActive(true);
}

GameObject* GameObject::child(size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : at->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

bool GameObject::isAncestorOf(const GameObject& other) const {
  for (const GameObject* o = other.parent_; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

void GameObject::markTransformChanged() {
  worldStale_ = true;
  inverseStale_ = true;
  tellWatchers();
  // Every descendant is marked, even one that is stale already: its colliders may have synced
  // from a matrix read while it was stale and must hear of this change too.
  for (GameObject* c : children_) c->markTransformChanged();
}

void GameObject::tellWatchers() {
  for (Collider* c : watchers_) scene_->physics().transformChanged(*c);
}

void GameObject::watchTransform(Collider& collider) {
  if (std::find(watchers_.begin(), watchers_.end(), &collider) == watchers_.end()) watchers_.push_back(&collider);
}

void GameObject::unwatchTransform(Collider& collider) { std::erase(watchers_, &collider); }

void GameObject::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  if (worldStale_) {
    markTransformChanged();
    return;
  }
  // A move keeps the turn and the scale of the world matrix: only its last column changes, and
  // it is worked out exactly as the whole product would work it out. A walking duck moves every
  // step and reads its turn and mirror back at once.
  const Vec3 world = parent_ ? detail::apply(parent_->worldMatrix(), position) : position;
  world_.m[3] = world.x;
  world_.m[7] = world.y;
  world_.m[11] = world.z;
  inverseStale_ = true;
  tellWatchers();
  for (GameObject* c : children_) c->markTransformChanged();
}
void GameObject::setLocalEulerAngles(Vec3 degrees) {
  localEuler_ = degrees;
  markTransformChanged();
}
void GameObject::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  markTransformChanged();
}

detail::Affine GameObject::localAffine() const {
  return detail::composeTrs(localPosition_, localEuler_, localScale_);
}

void GameObject::recomputeWorld() const {
  world_ = parent_ ? detail::multiply(parent_->worldMatrix(), localAffine()) : localAffine();
  worldStale_ = false;
  turnStale_ = true;
}

Vec3 GameObject::positionThroughParent() const { return detail::apply(parent_->worldMatrix(), localPosition_); }

void GameObject::setPosition(Vec3 world) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

float GameObject::worldRotationZ() const {
  const detail::Affine& m = worldMatrix();
  if (!turnStale_) return worldTurn_;
  // The image of the y axis does not change under a mirror in x, so it gives the turn.
  float degrees = std::atan2(-m.m[1], m.m[5]) * 180.0f / std::numbers::pi_v<float>;
  if (std::fabs(degrees) < 1e-4f) degrees = 0;
  worldTurn_ = degrees;
  turnStale_ = false;
  return degrees;
}

bool GameObject::worldFlippedX() const {
  const detail::Affine& m = worldMatrix();
  return m.m[0] * m.m[5] - m.m[4] * m.m[1] < 0;
}

Vec3 GameObject::transformPoint(Vec3 local) const { return detail::apply(worldMatrix(), local); }

Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  const detail::Affine& matrix = worldMatrix();
  if (inverseStale_) {
    inverseWorld_ = detail::inverse(matrix);
    inverseStale_ = false;
  }
  return detail::apply(inverseWorld_, world);
}

RectTransform& GameObject::rect() {
  if (!rect_) rect_ = std::make_unique<RectTransform>();
  return *rect_;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  if (triggerDeaf_ != 0) {
    triggerDeaf_ = 0;
    for (Collider* watcher : watchers_) scene_->physics().listenersChanged(*watcher);
  }
  components_.push_back(std::move(component));
  scene_->registerComponent(c);
}

}  // namespace engine
