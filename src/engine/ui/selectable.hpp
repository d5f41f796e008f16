#pragma once
// Widgets that react to touches: Button, Slider, ScrollList. A touch that began on one of them
// (or on a graphic inside it) is routed to the nearest one up the tree.
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

struct PointerEvent {
  int fingerId = 0;
  Vec2 canvasPosition{};
  Vec2 canvasDelta{};      // since the last event of this touch
  Vec2 screenPosition{};
  Vec2 pressCanvasPosition{};
};

class Selectable : public Component {
 public:
  bool interactable = true;
  bool isPressed() const { return pressed_; }

  // Touch routing (called by UiSystem). Return false from pointerDown to decline the touch.
  virtual bool pointerDown(const PointerEvent& event);
  virtual void pointerMove(const PointerEvent& event) { (void)event; }
  virtual void pointerUp(const PointerEvent& event, bool inside);
  virtual void pointerCancel();
  // Buttons inside a scroll list give the touch up to the list once it starts dragging.
  virtual bool yieldsToDrag() const { return false; }
  void onDisable() override;

 protected:
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  // The actions run in order on a click (press and lift inside the button).
  void addAction(std::function<void()> action) { actions_.push_back(std::move(action)); }
  void clearActions() { actions_.clear(); }
  size_t actionCount() const { return actions_.size(); }
  void click();  // runs the actions (also used by tests and the tutorial)

  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
  Color currentTint() const;

  void pointerUp(const PointerEvent& event, bool inside) override;
  bool yieldsToDrag() const override { return true; }

 private:
  std::vector<std::function<void()>> actions_;
};

// A gauge from minValue to maxValue; when interactable, touches set the value along its width.
class Slider : public Selectable {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  float value() const { return value_; }
  void setValue(float v);  // clamped (and rounded with wholeNumbers); runs onValueChanged
  float normalizedValue() const;
  void addValueChanged(std::function<void(float)> action) { changed_.push_back(std::move(action)); }

  // Looks: the background and the fill (left part) as pictures or plain colours.
  std::string backgroundPicture, fillPicture;
  Color backgroundColor{0.2f, 0.2f, 0.2f, 1}, fillColor{0.3f, 0.8f, 0.3f, 1};

  bool pointerDown(const PointerEvent& event) override;
  void pointerMove(const PointerEvent& event) override;
  void appendDraw(const UiFrame& frame, std::vector<UiDraw>& out) const;

 private:
  void setFromCanvas(Vec2 canvasPoint);
  float value_ = 0;
  std::vector<std::function<void(float)>> changed_;
};

// A clipped viewport (this object's rect) over a `content` child that the player drags along
// one axis. The content's rect size is the scrollable length; scrolling is clamped so the
// content never leaves a gap at either end.
class ScrollList : public Selectable {
 public:
  enum class Axis { Vertical, Horizontal };
  Axis axis = Axis::Vertical;
  GameObject* content = nullptr;  // set by the page builder; a child of this object

  float scrollOffset() const { return offset_; }  // 0 = top (vertical) / left (horizontal)
  void setScrollOffset(float offset);
  float maxOffset() const;

  bool pointerDown(const PointerEvent& event) override;
  void pointerMove(const PointerEvent& event) override;
  void pointerUp(const PointerEvent& event, bool inside) override;
  void start() override;

 private:
  void place();
  float offset_ = 0;
  Vec3 contentHome_{};
  bool homeKnown_ = false;
};

}  // namespace engine
