// The game binary: picks the SDL backend, reads the flags, runs the frame loop.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app_flags.hpp"
#include "app/content_paths.hpp"
#include "app/input_script.hpp"
#include "app/named_target.hpp"
#include "app/process_end.hpp"
#include "app/script_player.hpp"
#include "app/scripted_backend.hpp"
#include "app/showcase_scene.hpp"
#include "engine/loop/game.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/sdl/sdl_backend.hpp"
#include "save/json_aes.hpp"
#include "save/cycle/scene_names.hpp"
#include "catalog/catalog_error.hpp"
#include "scenes/game_scenes.hpp"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitStartup = 1;
// Without vsync (software drawing) a real-time loop would spin; about 60 frames a second is enough.
constexpr double kShortestRealFrame = 1.0 / 60.0;

bool readScript(const std::string& path, app::ScriptParse& parsed) {
  std::ifstream file(path);
  if (!file) {
    parsed.error = "cannot read the script " + path;
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  parsed = app::parseInputScript(text.str());
  if (!parsed.ok()) parsed.error = path + ": " + parsed.error;
  return parsed.ok();
}

class FrameTimer {
 public:
  explicit FrameTimer(const std::optional<float>& fixed) : fixed_(fixed), last_(now()) {}
  // The game time the coming frame advances.
  float next() {
    if (fixed_) return *fixed_;
    double seconds = now() - last_;
    if (seconds < kShortestRealFrame) {
      std::this_thread::sleep_for(std::chrono::duration<double>(kShortestRealFrame - seconds));
      seconds = now() - last_;
    }
    last_ = now();
    return static_cast<float>(seconds);
  }

 private:
  static double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  std::optional<float> fixed_;
  double last_;
};

int run(const app::AppFlags& flags) {
  app::ScriptParse script;
  if (flags.scriptFile && !readScript(*flags.scriptFile, script)) {
    std::fprintf(stderr, "%s\n", script.error.c_str());
    return kExitUsage;
  }
  const app::ContentPaths paths = app::resolveContentPaths();

  engine::SdlBackendOptions options;
  options.width = flags.windowWidth;
  options.height = flags.windowHeight;
  options.fullscreen = flags.fullscreen;
  options.vsync = !flags.frameDt.has_value();
  options.artDir = paths.artDir();
  options.soundDir = paths.soundDir();
  options.contentDir = paths.contentDir;
  options.fontFile = app::fontFileSetting(paths.settingsFile());
  options.pictureStoreDir = app::pictureStoreFolder(engine::DataFolder::resolve(flags.dataDir).path());
  // Only a scripted run reads its frames back.
  options.screenshots = flags.screenshotFile.has_value() || flags.scriptFile.has_value();
  engine::SdlBackend sdl(options);
  // The save files' cipher library sets itself up while the catalogues are read (about a
  // millisecond the load pass would wait for). Not earlier: work beside the graphics driver's
  // coming up slows that down as much as it saves.
  auto cipherReady = std::async(std::launch::async, &game::JsonAES::prepare);
  app::ScriptedBackend backend(sdl, app::ScriptPlayer(std::move(script.commands)));

  engine::GameOptions gameOptions;
  gameOptions.dataDir = flags.dataDir;
  gameOptions.seed = flags.seed;
  engine::Game game(backend, gameOptions);
  backend.setNameLookup(app::nameLookupFor(game));
  const std::string artDir = paths.artDir();
  game.scenes().registerScene(app::kShowcaseSceneName,
                              [artDir](engine::Scene& scene) { app::buildShowcaseScene(scene, artDir); });

  try {
    game::registerGameScenes(game, paths.contentDir);
  } catch (const game::catalog::CatalogError& error) {
    std::fprintf(stderr, "오리섬을 시작할 수 없습니다: %s\n", error.what());
    return kExitStartup;
  }

  const std::string first = flags.startScene.value_or(std::string(game::scenename::loading));
  if (!game.scenes().hasScene(first)) {
    std::fprintf(stderr, "unknown scene '%s'\n", first.c_str());
    return kExitUsage;
  }
  game.scenes().loadScene(first);

  FrameTimer timer(flags.frameDt);
  while (!game.quitRequested()) {
    backend.runFrame(game, timer.next());
    // At least one frame is shown (not the one a scene arrives in), so even --quit-after 0
    // leaves a picture behind.
    if (flags.quitAfter && game.time() + 1e-6 >= *flags.quitAfter && backend.framesShown() > 0) {
      game.quit();  // saves as any quit does
    }
  }
  // The farm is saved: nothing waits for the sound device or the window to wind down.
  sdl.prepareForExit();
  // The final picture is still written: it shows what the script found instead of its object.
  int code = 0;
  if (flags.screenshotFile && !backend.writeScreenshot(*flags.screenshotFile)) {
    code = kExitStartup;
  } else if (backend.player().failed()) {
    // A line that could not run ends the run as a bad line would, only later.
    std::fprintf(stderr, "%s: %s\n", flags.scriptFile->c_str(), backend.player().error().c_str());
    code = kExitUsage;
  } else if (backend.failedScreenshots() != 0) {
    code = kExitStartup;
  }
  // Everything is written: the game, the backend and the window end with the process.
  app::endProcess(code);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string program = argc > 0 ? argv[0] : "duckisle";
  const app::FlagParse parsed = app::parseAppFlags(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), app::usageText(program).c_str());
    return kExitUsage;
  }
  if (parsed.flags.help) {
    std::printf("%s", app::usageText(program).c_str());
    return 0;
  }
  try {
    return run(parsed.flags);
  } catch (const engine::SdlStartupError& error) {
    std::fprintf(stderr, "오리섬을 시작할 수 없습니다: %s\n", error.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "오리섬", error.what(), nullptr);
    return kExitStartup;
  }
}
