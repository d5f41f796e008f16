#pragma once
// A one-shot burst on the field: an object whose animator shows a picture that swells and fades
// each time its trigger "trigger" is fired, and hides it again afterwards. Objects that fire it
// move it to where the burst belongs first.
#include <string>

#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
}

namespace game {

inline constexpr int kBurstDrawOrder = 600;  // above everything standing on the field

engine::GameObject& buildBurstEffect(engine::GameObject& parent, std::string name,
                                     std::string picture, engine::Vec2 size);

}  // namespace game
