#pragma once
// Finds where a finger must land to touch an object picked by name, so input scripts can tap a
// button or a duck wherever it is drawn today instead of at a pixel that moves with the layout.
#include <optional>
#include <string_view>

#include "app/script_player.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Game;
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// The first object of that name in tree order (roots in order, each tree depth first) that is
// active in the hierarchy and not being removed; null when there is none. Names match exactly.
engine::GameObject* findActiveNamed(const engine::Scene& scene, std::string_view name);

// The centre of what the player sees of the object, in window pixels with the origin bottom-left
// (as touches carry them). A widget under a canvas: the centre of its rect. A world object,
// through the scene's main camera: the centre of its own enabled collider (the shape taps are
// matched against), else of its own enabled sprite, else its position.
engine::Vec2 screenTargetOf(const engine::GameObject& object);

// Both together; nothing when the scene has no such active object (or there is no scene).
std::optional<engine::Vec2> locateNamed(const engine::Scene* scene, std::string_view name);

// A lookup for ScriptedBackend::setNameLookup that asks the game's scene of the moment.
NameLookup nameLookupFor(engine::Game& game);

}  // namespace app
