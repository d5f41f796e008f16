#pragma once
// A headless game with the three scenes registered from the real content, plus the small
// tools the start-up tests share: a farm built straight into a live scene, a store that reads
// and writes the temporary data folder under the game's key, and moments written as text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/save_store.hpp"
#include "save/save_time.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "support/engine_fixture.hpp"

namespace startuptest {

// The content of the source tree, loaded once for the whole program.
const std::shared_ptr<const game::GameContent>& sharedContent();

// A test name from a case's description: its words run together, letters and digits only.
std::string caseName(std::string_view what);

// Names the cases of a parameter table by their `what` description.
struct ByWhat {
  template <class Info>
  std::string operator()(const Info& info) const {
    return caseName(info.param.what);
  }
};

// A moment from an ISO 8601 text with up to seven fraction digits ("2024-05-01T10:00:00.6Z").
game::SaveTime momentOf(std::string_view text);

class StartupFixture : public testsupport::EngineFixture {
 protected:
  StartupFixture();

  // Registers the scenes again, as a restart of the app does.
  void restartGame();

  // A farm scene built into a fresh live scene; its components start on the next frame.
  game::FarmScene& buildFarm();
  // Whether buildFarm's farm greets a restored farm with the welcome-back page. Off, so that a
  // test restoring a save set from long ago plays its farm without the page's cover in the
  // way; the page's own tests turn it on.
  bool greetReturningFarm = false;

  // Frames until the active scene is `name`, at most `limit` of them; true when it got there.
  bool runUntilScene(std::string_view name, int limit = 600);

  std::string activeSceneName() { return game().scenes().activeSceneName(); }
  engine::Settings& settings() { return game().settings(); }

  // The data folder under the game's own save key.
  game::SaveStore store() const;
  bool fileExists(std::string_view name) const;
};

}  // namespace startuptest
