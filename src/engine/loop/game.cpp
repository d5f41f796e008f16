/*
 * Drives one scene at a time from input to drawing, and holds the clock, frame counter and posted
 * work that carry over between scenes. In runFrame, lifecycle events, touches and posted work come
 * before the scene runs, and the scene manager gets its turn once the scene's frame is over. Each
 * replacement goes through switchTo, which hands on kept objects and the current time. Without a
 * scene, a frame still reads input and presents a cleared draw list.
 */
#include "engine/loop/game.hpp"

#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

Game::Game(Backend& backend, GameOptions options)
    : backend_(&backend),
      options_(std::move(options)),
      dataFolder_(DataFolder::resolve(options_.dataDir)),
      settings_(std::make_unique<Settings>(dataFolder_)),
      music_(backend),
      scenes_(*this) {
  drawList_.sprites.reserve(512);
  drawList_.ui.reserve(256);
  events_.reserve(32);
}

Game::~Game() {
  // Shut down while active_ is still set and the other members are alive, since scene code may
  // reach back into the game.
  if (active_) active_->shutdown();
  active_.reset();
}

Scene* Game::activeScene() const { return active_.get(); }

Scene& Game::makeActiveScene(const std::string& name) {
  switchTo(std::make_unique<Scene>(*this, name));
  return *active_;
}

void Game::switchTo(std::unique_ptr<Scene> scene) {
  if (active_) {
    // Kept objects leave first, or the old scene's shutdown would take them with it.
    active_->transferKeptObjects(*scene);
    active_->shutdown();
  }
  active_ = std::move(scene);
  ++switches_;
  active_->scheduler().setClock(time(), frame_);
  active_->tweens().setFrame(frame_);
  active_->goLive();
}

void Game::readInput() {
  events_.clear();
  backend_->pollEvents(events_);
  input_.beginFrame(events_, clock_.lastFrameTime());
  for (const InputEvent& e : events_) deliverLifecycle(e);
  if (active_) active_->ui().processTouches(input_);
  runPosted();
}

void Game::postToGameThread(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void Game::runPosted() {
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    if (posted_.empty()) return;
    // Swapped out so that the lock is not held while work runs: work that posts more would
    // otherwise deadlock, and what it posts waits for the next call.
    running_.swap(posted_);
  }
  for (auto& work : running_) work();
  running_.clear();
}

void Game::deliverLifecycle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Pause:
      if (paused_) return;
      paused_ = true;
      if (active_) active_->broadcastPause(true);
      break;
    case InputEvent::Kind::Resume:
      if (!paused_) return;
      paused_ = false;
      if (active_) active_->broadcastPause(false);
      break;
    case InputEvent::Kind::Quit:
      quit();
      break;
    default:
      break;
  }
}

void Game::quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  if (active_) active_->broadcastQuit();
}

bool Game::openUrl(const std::string& url) {
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (!web) {
    logError("refused to open a non-web address");
    return false;
  }
  return backend_->openUrl(url);
}

void Game::runOneFixedStep(Scene& scene) {
  deltaTime_ = kFixedStep;
  scene.runPendingStarts();
  scene.runFixedStep();
}

void Game::runFrame(float dt) {
  ++frame_;
  const int steps = clock_.addFrame(dt);
  readInput();
  // Read only after readInput(), as posted work may have replaced the scene and left an earlier
  // pointer dangling.
  Scene* scene = active_.get();
  if (scene) {
    scene->scheduler().setClock(time(), frame_);
    scene->tweens().setFrame(frame_);
    scene->runPendingStarts();
    for (int i = 0; i < steps; ++i) runOneFixedStep(*scene);
    // The fixed steps left this at kFixedStep.
    deltaTime_ = clock_.lastFrameTime();
    scene->runPendingStarts();
    scene->runUpdate(deltaTime_);
    scene->runTimers(time(), frame_);
    scene->runTweens(deltaTime_);
    scene->runEndOfFrame();
  }
  // Counted rather than compared by pointer, as a new scene may land at the old one's address.
  const std::uint64_t switchesBefore = switches_;
  scenes_.endOfFrame();
  draw(switches_ != switchesBefore);
}

void Game::runFixedSteps(int count) {
  if (!active_) return;
  for (int i = 0; i < count; ++i) runOneFixedStep(*active_);
  active_->runEndOfFrame();
}

void Game::advance(float seconds, float frameDt) {
  // Written this way round so that NaN falls back too.
  if (!(frameDt > 0)) frameDt = 1.0f / 60.0f;
  // Count in microseconds, like the clock, so the last frame lands exactly on the total.
  auto remaining = static_cast<long long>(static_cast<double>(seconds) * 1e6 + 0.5);
  // With the default frameDt, advance(0.05f) has 50000 to spend in steps of 16667, so it runs
  // frames of 16667, 16667 and 16666.
  const auto step = static_cast<long long>(static_cast<double>(frameDt) * 1e6 + 0.5);
  while (remaining > 0) {
    const long long micros = remaining < step ? remaining : step;
    runFrame(static_cast<float>(static_cast<double>(micros) / 1e6));
    remaining -= micros;
  }
}

void Game::draw(bool sceneJustArrived) {
  drawList_.clear();
  drawList_.sceneJustArrived = sceneJustArrived;
  if (active_) active_->collectDraw(drawList_);
  backend_->present(drawList_);
}

}  // namespace engine
