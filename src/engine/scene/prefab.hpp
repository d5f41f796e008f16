#pragma once
// Prefab: a template for a tree of objects — a name, a tag, the kind's data (any plain struct
// loaded from content) and a builder that fills a fresh root object. There is no deep copy of
// live objects: "a new copy of that icon" is instantiate(icon.prefab(), parent, position).
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/vec.hpp"

namespace engine {

class GameObject;
class Scene;

class Prefab {
 public:
  // Builds children and components under `root` (already named and tagged from the prefab).
  using Builder = std::function<void(GameObject& root, const Prefab& prefab)>;

  Prefab(std::string name, std::string tag, Builder builder, std::any data = {});

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  const Builder& builder() const { return builder_; }

  // The kind's data, or null when it holds another type.
  template <class T>
  const T* data() const {
    return std::any_cast<T>(&data_);
  }

 private:
  std::string name_, tag_;
  Builder builder_;
  std::any data_;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

template <class... Args>
PrefabPtr makePrefab(Args&&... args) {
  return std::make_shared<const Prefab>(std::forward<Args>(args)...);
}

// Builds a fresh tree from the prefab as the last child of `parent` (or as a root of `scene`
// when parent is null) at the world position given, then wakes it (awake, onEnable). Every
// object of the tree remembers the prefab.
GameObject& instantiate(const PrefabPtr& prefab, GameObject& parent, Vec3 worldPosition);
GameObject& instantiate(const PrefabPtr& prefab, Scene& scene, Vec3 worldPosition);
// Same, keeping the builder's local position (the root stays at the parent's origin).
GameObject& instantiate(const PrefabPtr& prefab, GameObject& parent);

}  // namespace engine
