/*
 * Builds each shared widget shape from the simpler ones: a labelled button is a picture button
 * plus a text, a cover is a stretched holder plus a dim image, a notice is a card with a text and
 * a button. Each helper hangs a new widget under the given parent, adds its components and returns
 * the piece a caller is likely to go on configuring. No state is kept here; the scene objects hold
 * it all.
 */
#include "common/page_parts.hpp"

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

engine::Button& addPictureButton(engine::GameObject& parent, std::string name,
                                 std::string picture, engine::Vec2 size, engine::Vec2 position) {
  engine::Image& face = addPicture(parent, std::move(name), std::move(picture), size, position);
  // The button goes on the same object as its picture, so `gameObject()` of the result is the face
  // itself and children added there move with it.
  return face.gameObject().addComponent<engine::Button>();
}

engine::Button& addButton(engine::GameObject& parent, std::string name, std::string_view label,
                          engine::Vec2 size, engine::Vec2 position) {
  engine::Button& button = addPictureButton(parent, std::move(name), "ui/button", size, position);
  // Both numbers follow the face's height: a face 130 high gets a 46.8 font, raised by 6.5.
  addText(button.gameObject(), "label", label, size.y * 0.36f, size, {0, size.y * 0.05f});
  return button;
}

engine::GameObject& addStretched(engine::GameObject& parent, std::string name) {
  // Zero size together with anchors on the parent's opposite corners leaves no margin, so the
  // holder follows the parent's size.
  engine::GameObject& widget = engine::createWidget(parent, std::move(name), {0, 0});
  widget.rect().anchorMin = {0, 0};
  widget.rect().anchorMax = {1, 1};
  return widget;
}

engine::GameObject& addCover(engine::GameObject& parent, std::string name) {
  engine::GameObject& cover = addStretched(parent, std::move(name));
  cover.addComponent<engine::Image>().color = palette::dim;
  return cover;
}

engine::GameObject& addNoticePage(engine::GameObject& parent, std::string name,
                                  std::string_view message, engine::Vec2 size,
                                  engine::Vec2 position) {
  engine::GameObject& page = engine::createWidget(parent, std::move(name), size, position);
  page.addComponent<engine::Image>("ui/panel");
  // The message keeps 170 free on either side: a card 1240 wide gives it 900. Callers look up
  // "message" and "ok" by name to move them, so renaming either breaks those pages.
  addText(page, "message", message, 64, {size.x - 340, 120}, {0, 90});
  engine::Button& ok = addButton(page, "ok", "확인", {360, 130}, {0, -150});
  engine::GameObject* shown = &page;
  ok.addAction([shown] { shown->setActive(false); });
  page.setActive(false);
  return page;
}

engine::Slider& addGauge(engine::GameObject& parent, std::string name, engine::Vec2 size,
                         engine::Vec2 position) {
  engine::GameObject& widget = engine::createWidget(parent, std::move(name), size, position);
  auto& gauge = widget.addComponent<engine::Slider>();
  gauge.interactable = false;
  gauge.backgroundPicture = "ui/slider_track";
  gauge.fillPicture = "ui/slider_fill";
  return gauge;
}

}  // namespace game::pageparts
