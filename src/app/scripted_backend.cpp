/*
 * Feeds a script's events into the game beside the window's own and writes its screenshots. The
 * frame's start time is stored first, polling plays the script at that time, and presenting saves
 * the queued pictures and keeps the camera for the next poll.
 */
#include "app/scripted_backend.hpp"

#include "engine/core/log.hpp"
#include "engine/loop/game.hpp"
#include <filesystem>
#include <system_error>

namespace app {

ScriptedBackend::ScriptedBackend(engine::Backend& inner, ScriptPlayer player)
    : inner_(inner), player_(std::move(player)) {}

void ScriptedBackend::runFrame(engine::Game& game, float dt) {
  setFrameStart(game.time());
  game.runFrame(dt);
  if (player_.failed()) game.quit();
}

void ScriptedBackend::pollEvents(std::vector<engine::InputEvent>& out) {
  inner_.pollEvents(out);
  const ScriptView view{inner_.screenWidth(), inner_.screenHeight(), lastCamera_};
  player_.beginFrame(frameStart_, view, out);
}

void ScriptedBackend::present(const engine::DrawList& frame) {
  inner_.present(frame);
  lastCamera_ = frame.camera;
  // A screenshot due in the frame a scene arrives in waits for the frame that shows the scene.
  if (frame.sceneJustArrived) return;
  ++framesShown_;
  for (const std::string& path : player_.dueScreenshots()) writeScreenshot(path);
  // Cleared whether or not the writes worked, so a failed screenshot is counted once and not
  // retried.
  player_.clearDueScreenshots();
}

bool ScriptedBackend::writeScreenshot(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;
  // A bare file name has no folder to make.
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  if (inner_.saveScreenshot(path)) return true;
  ++failedScreenshots_;
  engine::logError("screenshot not written: " + path);
  return false;
}

}  // namespace app
