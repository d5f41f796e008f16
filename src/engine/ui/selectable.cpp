/*
 * Holds the press state and the touch reactions of the button, slider and scroll list. A press
 * sets pressed_, and a lift, a cancel or disabling the component clears it, so a later move or
 * lift finds no press to act on. Buttons act on the lift, sliders on press and move, and lists on
 * move alone. Slider and list positions go through setValue() and setScrollOffset(), where
 * clamping happens, and both ask the scene's UiSystem for frames.
 */
#include "engine/ui/selectable.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

bool Selectable::pointerDown(const PointerEvent&) {
  if (!interactable) return false;
  pressed_ = true;
  return true;
}

void Selectable::pointerUp(const PointerEvent&, bool) { pressed_ = false; }
void Selectable::pointerCancel() { pressed_ = false; }
void Selectable::onDisable() { pressed_ = false; }

// ---- Button ---------------------------------------------------------------------------------

void Button::click() {
  // An action may close the page or change the list; run a copy.
  const auto actions = actions_;
  // Actions added or cleared by a running action take effect from the next click.
  for (const auto& action : actions) action();
}

Color Button::currentTint() const {
  if (!interactable) return disabledTint;
  if (pressed_) return pressedTint;
  return {};
}

void Button::pointerUp(const PointerEvent&, bool inside) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  // wasPressed is false after pointerCancel(), so a touch handed over to a scroll list does not
  // click when it lifts.
  if (wasPressed && inside && interactable && isActiveAndEnabled()) click();
}

// ---- Slider ---------------------------------------------------------------------------------

void Slider::setValue(float v) {
  // std::clamp needs its bounds in order, and a slider may run backwards with minValue above
  // maxValue.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  // Stored before the actions run, so an action that sets the same value again stops at the check
  // above instead of recursing.
  value_ = v;
  const auto actions = changed_;
  for (const auto& action : actions) action(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also works for a reversed range: from 10 down to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setFromCanvas(Vec2 canvasPoint) {
  UiFrame frame;
  if (!scene().ui().frameOf(gameObject(), frame)) return;
  const Vec2 local = frame.toLocal(canvasPoint);
  const float width = frame.rectMax.x - frame.rectMin.x;
  if (width <= 0) return;
  // With a rect from -200 to 200, local x 100 gives 300 / 400 = 0.75, which is 7.5 on a 0 to 10
  // range and 8 with wholeNumbers.
  const float t = std::clamp((local.x - frame.rectMin.x) / width, 0.0f, 1.0f);
  setValue(minValue + t * (maxValue - minValue));
}

bool Slider::pointerDown(const PointerEvent& event) {
  if (!Selectable::pointerDown(event)) return false;
  setFromCanvas(event.canvasPosition);
  return true;
}

void Slider::pointerMove(const PointerEvent& event) {
  if (pressed_ && interactable) setFromCanvas(event.canvasPosition);
}

void Slider::appendDraw(const UiFrame& frame, std::vector<UiDraw>& out) const {
  UiDraw back;
  back.kind = UiDraw::Kind::Image;
  const Vec2 c = frame.centre();
  const Vec2 s = frame.size();
  back.rect = {c.x, c.y, s.x, s.y};
  back.rotationDegrees = frame.rotationDegrees();
  back.color = backgroundColor;
  back.picture = backgroundPicture;
  out.push_back(back);
  UiDraw fill = back;
  fill.color = fillColor;
  fill.picture = fillPicture;
  fill.fill = normalizedValue();
  out.push_back(fill);
}

// ---- ScrollList -----------------------------------------------------------------------------

void ScrollList::start() {
  // The home position is taken once, here or in place(), whichever runs first; taking it again
  // after a scroll would build the offset into it.
  if (content && !homeKnown_) {
    contentHome_ = content->localPosition();
    homeKnown_ = true;
  }
}

float ScrollList::maxOffset() const {
  if (!content) return 0;
  UiFrame view, inner;
  UiSystem& ui = gameObject().scene().ui();
  if (!ui.frameOf(gameObject(), view) || !ui.frameOf(*content, inner)) return 0;
  const float viewLength = axis == Axis::Vertical ? view.rectMax.y - view.rectMin.y : view.rectMax.x - view.rectMin.x;
  const float contentLength =
      axis == Axis::Vertical ? inner.rectMax.y - inner.rectMin.y : inner.rectMax.x - inner.rectMin.x;
  // Content 1000 long in a 600 view scrolls up to 400; content shorter than the view gives 0 and
  // stays put.
  return std::max(0.0f, contentLength - viewLength);
}

void ScrollList::setScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, maxOffset());
  place();
}

void ScrollList::place() {
  if (!content) return;
  if (!homeKnown_) {
    contentHome_ = content->localPosition();
    homeKnown_ = true;
  }
  // Starts from the home position each time, so repeated drags do not accumulate error. The canvas
  // has y up, so a positive offset lifts vertical content.
  Vec3 p = contentHome_;
  if (axis == Axis::Vertical) p.y += offset_;
  else p.x -= offset_;
  content->setLocalPosition(p);
}

bool ScrollList::pointerDown(const PointerEvent& event) {
  if (!interactable || !content) return false;
  (void)event;
  pressed_ = true;
  return true;
}

void ScrollList::pointerMove(const PointerEvent& event) {
  if (!pressed_) return;
  // Dragging up reveals what is further down a vertical list; dragging left, further right.
  const float along = axis == Axis::Vertical ? event.canvasDelta.y : -event.canvasDelta.x;
  setScrollOffset(offset_ + along);
}

void ScrollList::pointerUp(const PointerEvent&, bool) { pressed_ = false; }

}  // namespace engine
