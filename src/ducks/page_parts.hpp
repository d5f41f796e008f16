#pragma once
// The few widget shapes our pages are made of: a picture, a text, a labelled button.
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

namespace game::pageparts {

inline constexpr engine::Color kInk{0.30f, 0.20f, 0.12f, 1};
inline constexpr engine::Color kCream{1.0f, 0.97f, 0.88f, 1};
inline constexpr engine::Color kDim{0, 0, 0, 0.45f};

engine::Image& addPicture(engine::GameObject& parent, std::string name, std::string picture,
                          engine::Vec2 size, engine::Vec2 position = {});

engine::Text& addText(engine::GameObject& parent, std::string name, std::string_view text,
                      float fontSize, engine::Vec2 size, engine::Vec2 position,
                      engine::Color colour = kInk);

engine::Button& addButton(engine::GameObject& parent, std::string name, std::string_view label,
                          engine::Vec2 size, engine::Vec2 position);

// A full-size dim layer that catches every touch, as the ground under a pop-up page.
engine::GameObject& addCover(engine::GameObject& parent, std::string name);

}  // namespace game::pageparts
