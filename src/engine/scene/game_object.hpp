#pragma once
// GameObject: a node of the scene tree. It has a name, a tag, a layer, an active flag, a parent,
// an ordered list of children (insertion order; a new child goes last), a local transform and
// the components it owns. The Scene owns every object; create them through Scene or instantiate.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/life.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/transform_math.hpp"

namespace engine {

class Prefab;
class Collider;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *scene_; }
  Game& game() const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }  // physics layer index, see collision/physics_layers.hpp
  void setLayer(int layer);

  // Show and hide. activeInHierarchy = activeSelf and every ancestor's activeSelf.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy. setParent(nullptr) makes it a root of its scene. With keepWorldPosition the world
  // position is preserved by adjusting the local position; otherwise the local values stay.
  GameObject* parent() const { return parent_; }
  void setParent(GameObject* parent, bool keepWorldPosition = false);
  const std::vector<GameObject*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const;  // null when out of range
  GameObject* findChild(std::string_view name) const;  // direct child; "a/b" walks a path
  int siblingIndex() const;
  void setSiblingIndex(int index);
  bool isAncestorOf(const GameObject& other) const;

  // Local transform (relative to the parent): position, Euler angles in degrees, scale.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 position);
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 scale);

  // World transform, composed through the parents (rotation order z, then x, then y). Each
  // object keeps its world matrix until it or an ancestor changes, so reading a position costs
  // a multiplication at most, however deep the object sits.
  Vec3 position() const {
    if (!parent_) return localPosition_;
    // The world matrix's last column is this very product, when it is up to date.
    if (!worldStale_) return {world_.m[3], world_.m[7], world_.m[11]};
    return positionThroughParent();
  }
  void setPosition(Vec3 world);
  Vec3 lossyScale() const;
  float worldRotationZ() const;            // degrees, counter-clockwise
  bool worldFlippedX() const;              // mirrored in x (scale < 0 or a y rotation of 180)
  Vec3 transformPoint(Vec3 local) const;   // local → world
  Vec3 inverseTransformPoint(Vec3 world) const;

  // User-interface layout; created on first use. Objects under a Canvas use it.
  RectTransform& rect();
  const RectTransform* rectIfAny() const { return rect_.get(); }

  // Components. addComponent constructs T, attaches it and, when the object is live and active,
  // runs awake() and onEnable() at once.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned));
    return component;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  template <class T>
  void getComponents(std::vector<T*>& out) const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* found = getComponent<T>()) return found;
    for (GameObject* c : children_)
      if (auto* found = c->getComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* found = o->getComponent<T>()) return found;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    for (GameObject* c : children_) c->getComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The prefab this tree was built from (set on the root and on every object of the tree).
  const std::shared_ptr<const Prefab>& prefab() const { return prefab_; }
  void setPrefab(std::shared_ptr<const Prefab> prefab) { prefab_ = std::move(prefab); }

  // destroy() was called; the object is still in the tree until the frame ends.
  bool isDestroyed() const { return destroyRequested_; }
  Life& life() { return life_; }
  const Life& life() const { return life_; }

  // --- used by the engine's own components ----------------------------------------------------
  // A collider that must hear when this object's world transform (or its layer) changes.
  void watchTransform(Collider& collider);
  void unwatchTransform(Collider& collider);
  const detail::Affine& worldMatrix() const {
    if (worldStale_) recomputeWorld();
    return world_;
  }
  // Whether every component here is known to ignore the trigger call of a phase (0 enter,
  // 1 stay, 2 exit); a new component makes it unknown again.
  bool deafToTrigger(int phase) const { return (triggerDeaf_ >> phase) & 1; }
  void noteDeafToTrigger(int phase) { triggerDeaf_ = static_cast<unsigned char>(triggerDeaf_ | (1u << phase)); }

 private:
  friend class Scene;
  void attach(std::unique_ptr<Component> component);
  void refreshActive(bool notify);
  // The local transform changed: this object's and every descendant's world matrix is stale,
  // and the colliders on them must follow.
  void markTransformChanged();
  void tellWatchers();
  detail::Affine localAffine() const;
  Vec3 positionThroughParent() const;
  void recomputeWorld() const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  std::unique_ptr<RectTransform> rect_;
  mutable detail::Affine world_;
  mutable bool worldStale_ = true;
  // The inverse of world_, for placing children by world position: a walking duck is placed
  // under the same still parent fifty times a second.
  mutable detail::Affine inverseWorld_;
  mutable bool inverseStale_ = true;
  // worldRotationZ() of world_, kept while the matrix is only moved.
  mutable float worldTurn_ = 0;
  mutable bool turnStale_ = true;
  unsigned char triggerDeaf_ = 0;
  std::vector<Collider*> watchers_;  // declared before the components, so it outlives them
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Prefab> prefab_;
  Life life_;
  size_t storeIndex_ = 0;  // position in the scene's object store
};

}  // namespace engine
