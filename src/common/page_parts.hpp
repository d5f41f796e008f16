#pragma once
// The few widget shapes every page of the game is made of: a picture, a text, a button with a
// picture face, a labelled button, a stretched holder, a dim cover and a display-only gauge,
// with the colours those pages share.
#include <string>
#include <string_view>

#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

namespace palette {
inline constexpr engine::Color sky{0.55f, 0.80f, 0.93f, 1};
inline constexpr engine::Color sea{0.25f, 0.62f, 0.84f, 1};
inline constexpr engine::Color sand{0.96f, 0.87f, 0.62f, 1};
inline constexpr engine::Color grass{0.49f, 0.78f, 0.36f, 1};
inline constexpr engine::Color cream{1.0f, 0.97f, 0.88f, 1};
inline constexpr engine::Color duckYellow{1.0f, 0.84f, 0.25f, 1};
inline constexpr engine::Color ink{0.30f, 0.20f, 0.12f, 1};
inline constexpr engine::Color white{1, 1, 1, 1};
inline constexpr engine::Color shade{0, 0, 0, 0.35f};
inline constexpr engine::Color dim{0, 0, 0, 0.45f};

// `colour` seen through: the same hue with another opacity.
constexpr engine::Color withAlpha(engine::Color colour, float alpha) {
  return {colour.r, colour.g, colour.b, alpha};
}
}  // namespace palette

namespace pageparts {

engine::Image& addPicture(engine::GameObject& parent, std::string name, std::string picture,
                          engine::Vec2 size, engine::Vec2 position = {});

engine::Text& addText(engine::GameObject& parent, std::string name, std::string_view text,
                      float fontSize, engine::Vec2 size, engine::Vec2 position,
                      engine::Color colour = palette::ink);

// A button whose face is `picture`, such as a close cross or a slot.
engine::Button& addPictureButton(engine::GameObject& parent, std::string name,
                                 std::string picture, engine::Vec2 size, engine::Vec2 position);

// A "ui/button" face with its label; the label is a little over a third of the face's height
// and sits a touch above the middle, where the face's bevel leaves room.
engine::Button& addButton(engine::GameObject& parent, std::string name, std::string_view label,
                          engine::Vec2 size, engine::Vec2 position);

// An empty holder stretched over the whole of its parent.
engine::GameObject& addStretched(engine::GameObject& parent, std::string name);

// A full-size dim layer that catches every touch, as the ground under a pop-up page.
engine::GameObject& addCover(engine::GameObject& parent, std::string name);

// A short notice: a card with one message and an "확인" control that hides it again. It starts
// hidden; it pops whole, having no cover of its own.
inline constexpr engine::Vec2 kNoticeSize{1240, 640};
engine::GameObject& addNoticePage(engine::GameObject& parent, std::string name,
                                  std::string_view message, engine::Vec2 size = kNoticeSize,
                                  engine::Vec2 position = {0, -20});

// A gauge that only shows a value (never dragged), drawn with the track and fill pictures.
engine::Slider& addGauge(engine::GameObject& parent, std::string name, engine::Vec2 size,
                         engine::Vec2 position);

}  // namespace pageparts
}  // namespace game
