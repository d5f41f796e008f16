/*
 * Builds small page widgets by one pattern: create a sized child under the parent, add the graphic
 * component, and return the part callers adjust or wire up. The parent's object tree holds the
 * widgets.
 */
#include "ducks/page_parts.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game::pageparts {

engine::Image& addPicture(engine::GameObject& parent, std::string name, std::string picture,
                          engine::Vec2 size, engine::Vec2 position) {
  engine::GameObject& widget = engine::createWidget(parent, std::move(name), size, position);
  return widget.addComponent<engine::Image>(std::move(picture));
}

engine::Text& addText(engine::GameObject& parent, std::string name, std::string_view text,
                      float fontSize, engine::Vec2 size, engine::Vec2 position,
                      engine::Color colour) {
  engine::GameObject& widget = engine::createWidget(parent, std::move(name), size, position);
  auto& label = widget.addComponent<engine::Text>(std::string(text), fontSize);
  label.color = colour;
  return label;
}

engine::Button& addButton(engine::GameObject& parent, std::string name, std::string_view label,
                          engine::Vec2 size, engine::Vec2 position) {
  engine::GameObject& widget = engine::createWidget(parent, std::move(name), size, position);
  widget.addComponent<engine::Image>("ui/button");
  auto& button = widget.addComponent<engine::Button>();
  // The label scales with the button's height: at 140 high the font is 50.4 and the text sits 7
  // units above centre. Its box is as large as the button.
  addText(widget, "label", label, size.y * 0.36f, size, {0, size.y * 0.05f});
  return button;
}

engine::GameObject& addCover(engine::GameObject& parent, std::string name) {
  // The zero size is an offset from the anchors: with these set to the parent's opposite corners,
  // the cover takes the parent's full size and follows it when it changes.
  engine::GameObject& cover = engine::createWidget(parent, std::move(name), {0, 0});
  cover.rect().anchorMin = {0, 0};
  cover.rect().anchorMax = {1, 1};
  auto& dim = cover.addComponent<engine::Image>();
  dim.color = kDim;
  return cover;
}

}  // namespace game::pageparts
