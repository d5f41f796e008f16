/*
 * Lays out, paints and hit-tests the widget trees under the scene's canvases and routes touches to
 * them. Layout is not stored: childFrame() derives each widget's frame from its parent's whenever
 * painting, hit testing or frameOf() needs it. Hit testing walks the tree in the reverse of paint
 * order, so what is painted last is found first. A touch that finds a willing Selectable becomes a
 * Capture, and its later moves and its end go to that target wherever the finger travels, unless a
 * drag passes it to a scroll list.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/view/camera.hpp"

namespace engine {
namespace {

// A touch that travels this far (screen pixels) from where it went down is a drag.
constexpr float kDragThreshold = 10;

UiFrame canvasFrame() {
  UiFrame f;
  f.rectMin = {-kCanvasWidth / 2, -kCanvasHeight / 2};
  f.rectMax = {kCanvasWidth / 2, kCanvasHeight / 2};
  return f;
}

// Composes a child's frame from its parent's. Anchors are fractions of the parent's rectangle, and
// the local position is an offset from the anchored reference point. An object without a rect of
// its own is laid out with the default RectTransform.
UiFrame childFrame(const UiFrame& parent, const GameObject& child) {
  static const RectTransform kDefaultRect{};
  const RectTransform& r = child.rectIfAny() ? *child.rectIfAny() : kDefaultRect;
  const Vec2 parentSize = parent.rectMax - parent.rectMin;
  const Vec2 anchorMinPos{parent.rectMin.x + r.anchorMin.x * parentSize.x,
                          parent.rectMin.y + r.anchorMin.y * parentSize.y};
  const Vec2 anchorMaxPos{parent.rectMin.x + r.anchorMax.x * parentSize.x,
                          parent.rectMin.y + r.anchorMax.y * parentSize.y};
  // The reference point lies between the two anchors at the pivot's fraction. In a parent spanning
  // -500 to 500, anchors 0 and 1 with pivot 0.5 give 0; anchors both at 1 give 500 whatever the
  // pivot.
  const Vec2 reference = lerp(anchorMinPos, anchorMaxPos, 0) + Vec2{(anchorMaxPos.x - anchorMinPos.x) * r.pivot.x,
                                                                     (anchorMaxPos.y - anchorMinPos.y) * r.pivot.y};
  const Vec3 local = child.localPosition();
  const Vec2 pivotPos = reference + Vec2{local.x, local.y};
  const Vec2 size = r.sizeIn(parentSize);

  const float angle = child.localEulerAngles().z * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(angle), s = std::sin(angle);
  const Vec3 scale = child.localScale();
  // The parent's linear part applied to the child's turned and scaled axes.
  auto linear = [&](Vec2 v) { return parent.axisX * v.x + parent.axisY * v.y; };
  UiFrame f;
  f.origin = parent.toCanvas(pivotPos);
  // Scale acts along the child's own axes before the turn: at 90 degrees and scale 2, axisX is (0,
  // 2) and axisY is (-2, 0) in the parent's units.
  f.axisX = linear({c * scale.x, s * scale.x});
  f.axisY = linear({-s * scale.y, c * scale.y});
  // The rectangle is stored relative to the pivot: width 200 with pivot x 0.25 runs from -50 to
  // 150.
  f.rectMin = {-r.pivot.x * size.x, -r.pivot.y * size.y};
  f.rectMax = {(1 - r.pivot.x) * size.x, (1 - r.pivot.y) * size.y};
  return f;
}

// Gives the upright box around a frame that may be turned, because the clip is a RectF without
// rotation. A square of side 100 turned by 45 degrees gives a box about 141 wide.
RectF boundsOf(const UiFrame& f) {
  const Vec2 corners[4] = {f.toCanvas(f.rectMin), f.toCanvas({f.rectMax.x, f.rectMin.y}), f.toCanvas(f.rectMax),
                           f.toCanvas({f.rectMin.x, f.rectMax.y})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {(x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0};
}

// Rectangles are held as centre and size, so the edges are worked out first. Spans 0 to 100 and 60
// to 200 overlap from 60 to 100, giving centre 80 and width 40. Where they do not meet, the size
// is 0, not negative.
RectF intersect(RectF a, RectF b) {
  const float x0 = std::max(a.cx - a.w / 2, b.cx - b.w / 2), x1 = std::min(a.cx + a.w / 2, b.cx + b.w / 2);
  const float y0 = std::max(a.cy - a.h / 2, b.cy - b.h / 2), y1 = std::min(a.cy + a.h / 2, b.cy + b.h / 2);
  return {(x0 + x1) / 2, (y0 + y1) / 2, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool alive(const Component& c) { return c.life().alive() && c.isActiveAndEnabled(); }

}  // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene) {}

void UiSystem::addCanvas(Canvas& canvas) { canvases_.push_back(&canvas); }
void UiSystem::removeCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

const std::vector<Canvas*>& UiSystem::sortedCanvases() const {
  // Sorting orders may change at any time, so the list is sorted afresh each call, in a buffer
  // kept between frames. A scene has a handful of canvases: an insertion sort is quick, stable
  // (equal orders keep their creation order) and, unlike std::stable_sort, needs no heap.
  sortedCanvases_.assign(canvases_.begin(), canvases_.end());
  for (std::size_t i = 1; i < sortedCanvases_.size(); ++i) {
    Canvas* moving = sortedCanvases_[i];
    std::size_t j = i;
    for (; j > 0 && moving->sortingOrder < sortedCanvases_[j - 1]->sortingOrder; --j)
      sortedCanvases_[j] = sortedCanvases_[j - 1];
    sortedCanvases_[j] = moving;
  }
  return sortedCanvases_;
}

Vec2 UiSystem::screenToCanvas(Vec2 screen) const {
  Backend& b = scene_.game().backend();
  const RectF view = viewportPixels(static_cast<float>(b.screenWidth()), static_cast<float>(b.screenHeight()));
  // Screen pixels per canvas unit. In a view 1280 pixels wide it is 0.5, so a touch 100 pixels
  // right of the view's centre lands at canvas x 200.
  const float scale = view.w / kCanvasWidth;
  // A view without width would divide by zero; the canvas centre is returned instead.
  if (scale <= 0) return {};
  return {(screen.x - view.cx) / scale, (screen.y - view.cy) / scale};
}

Vec2 UiSystem::canvasToScreen(Vec2 canvas) const {
  Backend& b = scene_.game().backend();
  const RectF view = viewportPixels(static_cast<float>(b.screenWidth()), static_cast<float>(b.screenHeight()));
  const float scale = view.w / kCanvasWidth;
  return {view.cx + canvas.x * scale, view.cy + canvas.y * scale};
}

// Writes to out only on success: a failed climb leaves the caller's frame as it was. Active state
// is not checked, so hidden widgets have frames too.
bool UiSystem::frameOf(const GameObject& widget, UiFrame& out) const {
  // Frames compose from the canvas down; the recursion walks up first and needs no list.
  if (widget.getComponent<Canvas>()) {
    out = canvasFrame();
    return true;
  }
  const GameObject* parent = widget.parent();
  UiFrame above;
  if (!parent || !frameOf(*parent, above)) return false;
  out = childFrame(above, widget);
  return true;
}

Vec2 UiSystem::canvasCentreOf(const GameObject& widget) const {
  UiFrame f;
  // An object outside any canvas yields (0, 0), the same as a widget at the canvas centre; call
  // frameOf() to tell them apart.
  if (!frameOf(widget, f)) return {};
  return f.centre();
}

Vec2 UiSystem::screenCentreOf(const GameObject& widget) const { return canvasToScreen(canvasCentreOf(widget)); }

GameObject* UiSystem::currentSelected() const { return selected_.get(); }
void UiSystem::setSelected(GameObject* object) { selected_.reset(object); }

void UiSystem::forget(const GameObject& object) {
  // Also sweeps out captures whose target is already gone, so no later touch event reaches a
  // removed widget.
  std::erase_if(captures_, [&](const Capture& c) {
    Selectable* t = c.target.get();
    return !t || &t->gameObject() == &object;
  });
  if (selected_.get() == &object) selected_.reset();
}

// ---- painting -------------------------------------------------------------------------------

void UiSystem::collectDraw(std::vector<UiDraw>& out) const {
  // Later records paint over earlier ones, so canvases go in sorted order and an object's own
  // graphics go before its children.
  for (Canvas* canvas : sortedCanvases()) {
    const GameObject& root = canvas->gameObject();
    if (!root.activeInHierarchy() || !canvas->enabled()) continue;
    const UiFrame frame = canvasFrame();
    for (const auto& c : root.components())
      if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && alive(*g)) g->appendDraw(frame, {}, out);
    for (const GameObject* child : root.children()) paint(*child, frame, false, {}, out);
  }
}

// Paints an object and then its subtree. The clip is passed by value, so narrowing it for one list
// does not affect that list's siblings.
void UiSystem::paint(const GameObject& object, const UiFrame& parentFrame, bool hasClip, RectF clip,
                     std::vector<UiDraw>& out) const {
  if (!object.activeInHierarchy()) return;
  const UiFrame frame = childFrame(parentFrame, object);
  Color tint;
  // The button's tint reaches only the graphics on the same object; children start again with an
  // untinted colour.
  if (auto* button = object.getComponent<Button>(); button && alive(*button)) tint = button->currentTint();
  // Marks where this object's records begin, so that the clip below is put on these and not on
  // what others added before.
  const size_t first = out.size();
  for (const auto& c : object.components()) {
    if (!alive(*c)) continue;
    if (auto* g = dynamic_cast<const Graphic*>(c.get())) g->appendDraw(frame, tint, out);
    else if (auto* slider = dynamic_cast<const Slider*>(c.get())) slider->appendDraw(frame, out);
  }
  if (hasClip)
    for (size_t i = first; i < out.size(); ++i) {
      out[i].clipped = true;
      out[i].clip = clip;
    }
  if (auto* list = object.getComponent<ScrollList>(); list && alive(*list)) {
    const RectF own = boundsOf(frame);
    // A list clips its children but not its own background, which was given only the outer clip
    // above. A list inside another list shows its content only where both boxes overlap.
    clip = hasClip ? intersect(clip, own) : own;
    hasClip = true;
  }
  for (const GameObject* child : object.children()) paint(*child, frame, hasClip, clip, out);
}

// ---- hit testing ----------------------------------------------------------------------------

GameObject* UiSystem::hitTest(Vec2 canvasPoint) const {
  const std::vector<Canvas*>& list = sortedCanvases();
  // Walks backwards through canvases and children, and tests the root's own graphics after its
  // children, so the topmost painted element wins.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    GameObject& root = (*it)->gameObject();
    if (!root.activeInHierarchy() || !(*it)->enabled()) continue;
    const UiFrame frame = canvasFrame();
    const auto& children = root.children();
    for (auto c = children.rbegin(); c != children.rend(); ++c)
      if (GameObject* hit = hitIn(**c, frame, canvasPoint)) return hit;
    for (const auto& comp : root.components())
      if (auto* g = dynamic_cast<const Graphic*>(comp.get()); g && alive(*g) && g->catches(frame, canvasPoint))
        return &root;
  }
  return nullptr;
}

GameObject* UiSystem::hitIn(GameObject& object, const UiFrame& parentFrame, Vec2 point) const {
  if (!object.activeInHierarchy()) return nullptr;
  const UiFrame frame = childFrame(parentFrame, object);
  const auto* list = object.getComponent<ScrollList>();
  const bool clipsChildren = list && alive(*list);
  // Content scrolled out of an active list cannot be touched. Other parents do not limit their
  // children, which may catch touches beyond the parent's rectangle.
  if (!clipsChildren || frame.contains(point)) {
    const auto& children = object.children();
    for (auto c = children.rbegin(); c != children.rend(); ++c)
      if (GameObject* hit = hitIn(**c, frame, point)) return hit;
  }
  bool hasGraphic = false;
  for (const auto& comp : object.components()) {
    if (!alive(*comp)) continue;
    if (auto* g = dynamic_cast<const Graphic*>(comp.get())) {
      hasGraphic = true;
      if (g->catches(frame, point)) return &object;
    }
  }
  // A Selectable with no active graphic catches touches over its whole rectangle. Once there is a
  // graphic, that graphic alone decides, so a button whose only graphic is a Text with
  // raycastTarget off is not hit here.
  if (!hasGraphic) {
    auto* selectable = object.getComponent<Selectable>();
    if (selectable && alive(*selectable) && frame.contains(point)) return &object;
  }
  return nullptr;
}

// ---- touches --------------------------------------------------------------------------------

Selectable* UiSystem::handlerFor(GameObject* hit, const PointerEvent& event) const {
  for (GameObject* o = hit; o; o = o->parent()) {
    for (const auto& comp : o->components()) {
      auto* s = dynamic_cast<Selectable*>(comp.get());
      if (s && alive(*s) && s->pointerDown(event)) return s;
    }
    if (o->getComponent<Canvas>()) break;
  }
  return nullptr;
}

void UiSystem::routeBegan(Input& input, int fingerId, Vec2 screen) {
  const Vec2 point = screenToCanvas(screen);
  GameObject* hit = hitTest(point);
  if (!hit) return;
  // Set before a handler is sought: a plain panel with nothing to press still keeps the touch from
  // counting as one on the world.
  input.setOwnedByUi(fingerId, true);
  PointerEvent event{fingerId, point, {}, screen, point};
  Selectable* target = handlerFor(hit, event);
  if (!target) return;
  // Scroll lists leave the selection alone, so dragging a list keeps the last button or slider
  // selected.
  if (dynamic_cast<Button*>(target) || dynamic_cast<Slider*>(target)) setSelected(&target->gameObject());
  Capture capture;
  capture.fingerId = fingerId;
  capture.target.reset(target);
  capture.lastCanvas = capture.pressCanvas = point;
  capture.pressScreen = screen;
  captures_.push_back(capture);
}

void UiSystem::routeMoved(Capture& capture, Vec2 screen) {
  const Vec2 point = screenToCanvas(screen);
  Selectable* target = capture.target.get();
  if (!target) return;
  PointerEvent event{capture.fingerId, point, point - capture.lastCanvas, screen, capture.pressCanvas};
  // Measured in screen pixels from the press point and strictly greater: a move of (6, 8) has
  // length 10 and is not yet a drag.
  if (target->yieldsToDrag() && !capture.dragHandedOver && (screen - capture.pressScreen).length() > kDragThreshold) {
    // Set even when no list takes over, so the search upwards runs at most once per touch.
    capture.dragHandedOver = true;
    GameObject* above = target->gameObject().parent();
    ScrollList* list = above ? above->getComponentInParent<ScrollList>() : nullptr;
    if (list && alive(*list)) {
      // The button must drop its press before the list takes over, or both would be pressed by one
      // finger.
      target->pointerCancel();
      PointerEvent start{capture.fingerId, capture.pressCanvas, {}, capture.pressScreen, capture.pressCanvas};
      if (list->pointerDown(start)) {
        capture.target.reset(list);
        // The list gets the whole travel since the press, because the button received the earlier
        // moves. If the finger is 24 units up when the threshold is passed, the content moves 24
        // at once and stays under the finger.
        event.canvasDelta = point - capture.pressCanvas;
        list->pointerMove(event);
        capture.lastCanvas = point;
        return;
      }
    }
  }
  target->pointerMove(event);
  // The next delta counts from here, so each stretch of movement is reported once.
  capture.lastCanvas = point;
}

// Feeds the current touches to the widgets. A touch is followed by its finger id; one that began
// off the UI, or that no widget accepted, has no capture and is passed over.
void UiSystem::processTouches(Input& input) {
  for (const Touch& t : input.touches()) {
    if (t.phase == TouchPhase::Began) {
      routeBegan(input, t.fingerId, t.position);
      continue;
    }
    auto it = std::find_if(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.fingerId == t.fingerId; });
    if (it == captures_.end()) continue;
    if (t.phase == TouchPhase::Moved) {
      routeMoved(*it, t.position);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      // Copied and erased before the target is told, since a click's actions may remove objects,
      // and forget() then changes captures_ and would invalidate the iterator.
      Capture capture = *it;
      captures_.erase(it);
      Selectable* target = capture.target.get();
      if (!target) continue;
      if (t.phase == TouchPhase::Canceled) {
        // A cancelled touch ends the press without a lift, so a button does not click.
        target->pointerCancel();
        continue;
      }
      const Vec2 point = screenToCanvas(t.position);
      UiFrame frame;
      // Tested against the widget's frame at the moment of the lift, so a button that moved during
      // the press is judged by where it is now. A target no longer under a canvas counts as
      // outside.
      const bool inside = frameOf(target->gameObject(), frame) && frame.contains(point);
      target->pointerUp({t.fingerId, point, point - capture.lastCanvas, t.position, capture.pressCanvas}, inside);
    }
  }
}

}  // namespace engine
