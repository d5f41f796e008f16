#pragma once
// The game's three scenes — the loading screen, "tutorial" and the farm "SampleScene" —
// registered with the engine's scene manager under the names of save/cycle/scene_names.hpp.
#include <memory>
#include <string>

namespace engine {
class Game;
}

namespace game {

struct GameContent;

// Loads the content under `contentDir` (throws catalog::CatalogError naming the file, entry and
// rule when a catalogue is broken) and registers the scenes built from it.
void registerGameScenes(engine::Game& game, const std::string& contentDir);
// The same with content already loaded (tests share one load between games).
void registerGameScenes(engine::Game& game, std::shared_ptr<const GameContent> content);

}  // namespace game
