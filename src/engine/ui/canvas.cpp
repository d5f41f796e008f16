/*
 * Registers a canvas with its scene's UI system and builds the objects that canvases and widgets
 * sit on.
 */
#include "engine/ui/canvas.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

// onDestroy clears the flag, so this removes the canvas only when it is still registered, never a
// second time.
Canvas::~Canvas() {
  if (registered_) gameObject().scene().ui().removeCanvas(*this);
}

void Canvas::awake() {
  if (registered_) return;
  registered_ = true;
  scene().ui().addCanvas(*this);
}

void Canvas::onDestroy() {
  if (!registered_) return;
  registered_ = false;
  scene().ui().removeCanvas(*this);
}

GameObject& createCanvas(Scene& scene, std::string name, int sortingOrder) {
  GameObject& root = scene.createObject(std::move(name));
  root.rect().sizeDelta = {kCanvasWidth, kCanvasHeight};
  root.addComponent<Canvas>().sortingOrder = sortingOrder;
  return root;
}

GameObject& createWidget(GameObject& parent, std::string name, Vec2 size, Vec2 position) {
  GameObject& widget = parent.scene().createObject(std::move(name), &parent);
  widget.rect().sizeDelta = size;
  // The position is relative to the parent, with z kept at 0.
  widget.setLocalPosition({position.x, position.y, 0});
  return widget;
}

}  // namespace engine
