#pragma once
// Small builders the scene assemblers share: a picture that falls back to a plain shape while
// its art is missing, a text label, a labelled button and the full-screen black mask.
#include <string>
#include <string_view>

#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

struct GameContent;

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
}  // namespace palette

// An Image showing `picture` when content/art has it, else a plain rectangle of `fallback`.
engine::Image& addPicture(engine::GameObject& widget, const GameContent& content,
                          std::string_view picture, engine::Color fallback);

// A child widget holding one text.
engine::Text& addLabel(engine::GameObject& parent, std::string name, std::string_view text,
                       float fontSize, engine::Vec2 size, engine::Vec2 position,
                       engine::Color colour = palette::ink);

// A child button with a rounded face (the "ui/button" picture when there is one) and a label.
engine::Button& addButton(engine::GameObject& parent, const GameContent& content, std::string name,
                          std::string_view label, engine::Vec2 size, engine::Vec2 position);

// The full-screen black mask: a dark cover whose round hole is the mask object's own size.
// The mask sits under a magnifying holder so that a size of 30 x 30 opens the whole screen and
// 0 x 0 closes it. Returns the mask object (hidden); tween its size to open or close it.
engine::GameObject& addBlackMask(engine::GameObject& canvas, std::string name);

}  // namespace game
