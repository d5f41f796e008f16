#pragma once
// The game's three scenes — the loading screen, "tutorial" and the farm "SampleScene" —
// registered with the engine's scene manager under the names of save/cycle/scene_names.hpp.
#include <future>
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

// Starts loading the content under `contentDir` on a thread of its own, so that the window and
// the graphics driver come up meanwhile (the catalogues need neither); the save files' cipher is
// set up there too. get() gives the content or throws what loading it threw.
std::future<std::shared_ptr<const GameContent>> loadGameContentAhead(const std::string& contentDir);

}  // namespace game
