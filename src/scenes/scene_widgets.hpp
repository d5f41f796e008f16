#pragma once
// Small builders the scene assemblers share on top of the common page parts: a picture that
// falls back to a plain shape while its art is missing, a labelled button that does the same,
// and the full-screen black mask.
#include <string>
#include <string_view>

#include "common/page_parts.hpp"
#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

struct GameContent;

// An Image showing `picture` when content/art has it, else a plain rectangle of `fallback`.
engine::Image& addPicture(engine::GameObject& widget, const GameContent& content,
                          std::string_view picture, engine::Color fallback);

// A child button with a rounded face (the "ui/button" picture when there is one) and a label.
engine::Button& addButton(engine::GameObject& parent, const GameContent& content, std::string name,
                          std::string_view label, engine::Vec2 size, engine::Vec2 position);

// The full-screen black mask: a dark cover whose round hole is the mask object's own size.
// The mask sits under a magnifying holder so that a size of 30 x 30 opens the whole screen and
// 0 x 0 closes it. Returns the mask object (hidden); tween its size to open or close it.
engine::GameObject& addBlackMask(engine::GameObject& canvas, std::string name);

}  // namespace game
