/*
 * Builds the shared timer panel and later stands it over whichever object was tapped.
 * buildTimerPanel creates four children in a fixed order, and openTimerPanel and timerLabelOf find
 * them again by index alone. Bubble, close holder and label each carry a WorldPin, which opening
 * the panel points at a new place.
 */
#include "farming/timer_panel.hpp"

#include "common/page_parts.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "farming/world_pin.hpp"

namespace game {
namespace {

// These indexes follow the order of creation in buildTimerPanel. A child added or moved there
// without changing them would send the pins and the label text to the wrong widget.
constexpr std::size_t kBubbleChild = 1;
constexpr std::size_t kCloseChild = 2;
constexpr std::size_t kLabelChild = 3;

constexpr engine::Vec2 kBubbleSize{300, 188};
constexpr engine::Vec2 kCloseSize{96, 96};
// The cross sits on the bubble's upper right corner; the label in the bubble's body, above its tail.
constexpr engine::Vec2 kCloseOffset{150, 84};
constexpr engine::Vec2 kLabelSize{280, 80};
constexpr float kLabelFont = 54;

WorldPin& pin(engine::GameObject& widget) { return widget.addComponent<WorldPin>(); }

// A missing widget, or one without a WorldPin, is passed over.
void pinTo(engine::GameObject* widget, engine::Vec3 point) {
  if (widget == nullptr) return;
  if (auto* p = widget->getComponent<WorldPin>()) p->place(point);
}

}  // namespace

TimerPanel buildTimerPanel(engine::GameObject& pageCanvas, std::string name) {
  TimerPanel panel;
  panel.root = &pageparts::addStretched(pageCanvas, std::move(name));

  // Child 0: clear, but it catches the touch, so a tap beside the bubble closes it rather than
  // reaching the field underneath.
  panel.backdrop = &pageparts::addStretched(*panel.root, "backdrop");
  panel.backdrop->addComponent<engine::Image>().color = {0, 0, 0, 0};
  panel.backdropButton = &panel.backdrop->addComponent<engine::Button>();

  panel.bubble = &engine::createWidget(*panel.root, "bubble", kBubbleSize);
  panel.bubble->addComponent<engine::Image>("ui/bubble");
  pin(*panel.bubble);

  // The holder has no size and is pinned to the same point as the bubble, while the cross hangs
  // from it by a fixed offset. That keeps the cross on the bubble's corner wherever the panel
  // opens.
  panel.close = &engine::createWidget(*panel.root, "close", {0, 0});
  pin(*panel.close);
  panel.closeButton =
      &pageparts::addPictureButton(*panel.close, "cross", "ui/close", kCloseSize, kCloseOffset);

  engine::GameObject& labelHolder = engine::createWidget(*panel.root, "time", kLabelSize);
  pin(labelHolder);
  panel.label = &labelHolder.addComponent<engine::Text>("0:0:0", kLabelFont);
  panel.label->color = palette::ink;

  panel.root->setActive(false);
  return panel;
}

// Opening a panel that is already shown moves it to the new points. The backdrop, child 0, is
// neither pinned nor popped in, as it covers the screen.
void openTimerPanel(engine::GameObject& panel, engine::Vec3 parts, engine::Vec3 label) {
  panel.setActive(true);
  pinTo(panel.child(kBubbleChild), parts);
  pinTo(panel.child(kCloseChild), parts);
  pinTo(panel.child(kLabelChild), label);
  for (std::size_t child : {kBubbleChild, kCloseChild, kLabelChild})
    if (engine::GameObject* part = panel.child(child)) engine::popIn(*part);
}

// Gives null for a null panel, a panel without child 3 or a child 3 without text, so callers need
// a single check.
engine::Text* timerLabelOf(engine::GameObject* panel) {
  engine::GameObject* holder = panel != nullptr ? panel->child(kLabelChild) : nullptr;
  return holder != nullptr ? holder->getComponent<engine::Text>() : nullptr;
}

}  // namespace game
