/*
 * Makes the picture, button and mask widgets used by the scene builders. The picture and button
 * helpers check for art once, while building, so a picture added later does not replace a plain
 * face already made. The mask needs no art.
 */
#include "scenes/scene_widgets.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "scenes/game_content.hpp"

namespace game {
namespace {

// 30 units under this magnification give a hole wider than the canvas's diagonal.
constexpr float kMaskMagnification = 100;

}  // namespace

engine::Image& addPicture(engine::GameObject& widget, const GameContent& content,
                          std::string_view picture, engine::Color fallback) {
  auto& image = widget.addComponent<engine::Image>();
  if (content.hasPicture(picture)) {
    image.picture = std::string(picture);
  } else {
    // The fallback colour is set only without a picture, so it never tints painted art.
    image.color = fallback;
  }
  return image;
}

engine::Button& addButton(engine::GameObject& parent, const GameContent& content, std::string name,
                          std::string_view label, engine::Vec2 size, engine::Vec2 position) {
  engine::GameObject& face = engine::createWidget(parent, std::move(name), size, position);
  if (content.hasPicture("ui/button")) {
    face.addComponent<engine::Image>("ui/button");
  } else {
    auto& panel = face.addComponent<engine::Panel>();
    panel.color = palette::duckYellow;
  }
  auto& button = face.addComponent<engine::Button>();
  // The text size follows the button's height: a button 100 high gets 45-unit text.
  pageparts::addText(face, "label", label, size.y * 0.45f, size, {}, palette::ink);
  return button;
}

engine::GameObject& addBlackMask(engine::GameObject& canvas, std::string name) {
  engine::GameObject& holder = engine::createWidget(canvas, name + "Holder", {1, 1});
  // The holder's scale multiplies the mask's size, so 30 becomes a hole 30 x 100 = 3000 units
  // across.
  holder.setLocalScale({kMaskMagnification, kMaskMagnification, 1});
  // The name is moved only here, after the holder's name has been made from it. At size zero the
  // hole starts closed, so set a size before activating the mask if the screen should begin open.
  engine::GameObject& mask = engine::createWidget(holder, std::move(name), {0, 0});
  auto& cover = mask.addComponent<engine::SpotlightCover>();
  cover.color = {0, 0, 0, 1};
  cover.roundHole = true;
  mask.setActive(false);
  return mask;
}

}  // namespace game
