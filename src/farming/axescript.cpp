/*
 * Builds the farming tool button and keeps its frame in step with the dispatcher. A press goes
 * through axeClick to chooseFarmingTool; the frame is not touched there but follows
 * farmingToolChosen on the next update. The choice itself lives in the dispatcher, so this
 * component holds no copy of it.
 */
#include "farming/axescript.hpp"

#include "common/page_parts.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "farming/farming_tool.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kButtonSize{190, 190};
constexpr engine::Vec2 kButtonCentre{-790, -600};
constexpr engine::Vec2 kFrameSize{214, 214};

}  // namespace

void axescript::start() { Playeritem = 0; }

void axescript::update(float) {
  if (inHand == nullptr || rayCamera_Playeritem == nullptr) return;
  const bool chosen = rayCamera_Playeritem->farmingToolChosen();
  // Polling also catches a choice made elsewhere, and the comparison avoids setting a state the
  // frame already has.
  if (inHand->activeSelf() != chosen) inHand->setActive(chosen);
}

void axescript::axeClick() {
  if (clickSound != nullptr) clickSound->play();
  if (rayCamera_Playeritem != nullptr) rayCamera_Playeritem->chooseFarmingTool();
}

ToolButton buildToolButton(engine::GameObject& hud, FarmingToolChoice& dispatcher) {
  engine::Button& button =
      pageparts::addPictureButton(hud, "axeButton", "ui/tool_button", kButtonSize, kButtonCentre);
  engine::GameObject& holder = button.gameObject();
  auto& tool = holder.addComponent<axescript>();
  tool.rayCamera_Playeritem = &dispatcher;
  tool.clickSound = &holder.addComponent<engine::Sound>("click");
  engine::GameObject& frame = engine::createWidget(holder, "inHand", kFrameSize);
  // The frame is a child drawn over the button, so it must not take the presses meant for it.
  frame.addComponent<engine::Image>("ui/slot_selected").raycastTarget = false;
  // Hiding the frame does not stop update, which runs on the holder.
  frame.setActive(false);
  tool.inHand = &frame;
  // `tool` names the component itself, not a local copy, so the action stays valid after this
  // function returns for as long as the component lives.
  button.addAction([&tool] { tool.axeClick(); });
  return {&holder, &tool};
}

}  // namespace game
