/*
 * Turns a prefab into a tree of objects in a scene. The three overloads differ only in scene,
 * parent and optional world position; all go through one helper, which runs the builder inside a
 * BuildBatch and marks every object with the prefab before anything wakes.
 */
#include "engine/scene/prefab.hpp"

#include <utility>
#include <vector>

#include "engine/scene/scene.hpp"

namespace engine {
namespace {

void rememberPrefab(GameObject& root, const PrefabPtr& prefab) {
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->setPrefab(prefab);
    for (GameObject* c : o->children()) stack.push_back(c);
  }
}

GameObject& build(const PrefabPtr& prefab, Scene& scene, GameObject* parent,
                  const Vec3* worldPosition) {
  GameObject* root = nullptr;
  {
    // The inner scope ends the batch before the wake check below, so awake() already finds the
    // builder's wiring, the prefab and the position in place.
    Scene::BuildBatch batch(scene);
    root = &scene.createObject(prefab->name(), parent);
    root->setTag(prefab->tag());
    if (prefab->builder()) prefab->builder()(*root, *prefab);
    rememberPrefab(*root, prefab);
    if (worldPosition) root->setPosition(*worldPosition);
  }
  // Components the batch's end has already woken are skipped through their flags.
  if (scene.isLive() && !scene.isBuilding()) scene.wakeTree(*root);
  return *root;
}

}  // namespace

Prefab::Prefab(std::string name, std::string tag, Builder builder, std::any data)
    : name_(std::move(name)), tag_(std::move(tag)), builder_(std::move(builder)), data_(std::move(data)) {}

GameObject& instantiate(const PrefabPtr& prefab, GameObject& parent, Vec3 worldPosition) {
  return build(prefab, parent.scene(), &parent, &worldPosition);
}

GameObject& instantiate(const PrefabPtr& prefab, Scene& scene, Vec3 worldPosition) {
  return build(prefab, scene, nullptr, &worldPosition);
}

GameObject& instantiate(const PrefabPtr& prefab, GameObject& parent) {
  return build(prefab, parent.scene(), &parent, nullptr);
}

}  // namespace engine
