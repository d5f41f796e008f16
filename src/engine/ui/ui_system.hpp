#pragma once
// The scene's user interface: canvas geometry, hit testing, touch routing, the currently
// selected element and the paint pass.
#include <vector>

#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

class Canvas;
class GameObject;
class Input;
class Scene;
class Selectable;

class UiSystem {
 public:
  explicit UiSystem(Scene& scene);

  // Screen pixels (origin bottom-left) ↔ canvas units, through the 16:9 view.
  Vec2 screenToCanvas(Vec2 screen) const;
  Vec2 canvasToScreen(Vec2 canvas) const;

  // The frame of a widget under a canvas; false when the object is not under any canvas.
  bool frameOf(const GameObject& widget, UiFrame& out) const;
  Vec2 canvasCentreOf(const GameObject& widget) const;
  Vec2 screenCentreOf(const GameObject& widget) const;

  // The topmost active element that catches a touch at the point, or null.
  GameObject* hitTest(Vec2 canvasPoint) const;
  bool isOverUi(Vec2 screenPoint) const { return hitTest(screenToCanvas(screenPoint)) != nullptr; }

  GameObject* currentSelected() const;
  void setSelected(GameObject* object);

  // --- driven by Scene / Game -----------------------------------------------------------------
  void processTouches(Input& input);
  void collectDraw(std::vector<UiDraw>& out) const;
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  void forget(const GameObject& object);  // an object is being removed

 private:
  struct Capture {
    int fingerId = 0;
    Ref<Selectable> target;
    Vec2 lastCanvas{}, pressCanvas{}, pressScreen{};
    bool dragHandedOver = false;
  };
  void routeBegan(Input& input, int fingerId, Vec2 screen);
  void routeMoved(Capture& capture, Vec2 screen);
  Selectable* handlerFor(GameObject* hit, const PointerEvent& event) const;
  void paint(const GameObject& object, const UiFrame& parentFrame, bool hasClip, RectF clip,
             std::vector<UiDraw>& out) const;
  GameObject* hitIn(GameObject& object, const UiFrame& parentFrame, Vec2 point) const;
  const std::vector<Canvas*>& sortedCanvases() const;  // valid until the next call

  Scene& scene_;
  std::vector<Canvas*> canvases_;
  mutable std::vector<Canvas*> sortedCanvases_;  // reused by sortedCanvases()
  std::vector<Capture> captures_;
  Ref<GameObject> selected_;
};

}  // namespace engine
