/*
 * Turns test calls into frames of a Game. World points and widgets become screen points first,
 * then touches queued in the backend, which the next frame picks up. The scene and its canvas are
 * built on first use. The backend and the data folder belong to the fixture, so they outlast each
 * Game and a restart finds the same saved files.
 */
#include "support/engine_fixture.hpp"

namespace testsupport {

EngineFixture::EngineFixture() : backend_(1280, 720) {
  // The log and the crash switch live outside the Game, so state left by an earlier test is
  // cleared before one is made.
  engine::clearLog();
  engine::simulateCrashBeforeRename(false);
  engine::GameOptions options;
  options.dataDir = data_.path();
  options.seed = 1;
  game_ = std::make_unique<engine::Game>(backend_, options);
}

EngineFixture::~EngineFixture() {
  // The Game shuts down while the crash switch still stands as the test set it.
  game_.reset();
  engine::simulateCrashBeforeRename(false);
}

engine::Scene& EngineFixture::scene() {
  if (!game_->activeScene()) makeScene();
  return *game_->activeScene();
}

engine::Scene& EngineFixture::makeScene(const std::string& name) {
  engine::Scene& s = game_->makeActiveScene(name);
  engine::GameObject& cam = s.createObject("Main Camera");
  cam.setLocalPosition({0, 0, -10});
  cam.setTag("MainCamera");
  cam.addComponent<engine::Camera>();
  canvas_ = &engine::createCanvas(s, "Canvas");
  return s;
}

engine::GameObject& EngineFixture::canvas() {
  if (!canvas_) makeScene();
  return *canvas_;
}

void EngineFixture::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) game_->runFrame(dt);
}

void EngineFixture::touchDownScreen(engine::Vec2 p, int finger) { backend_.touchDown(finger, p.x, p.y); }
void EngineFixture::touchMoveScreen(engine::Vec2 p, int finger) { backend_.touchMove(finger, p.x, p.y); }
void EngineFixture::touchUpScreen(engine::Vec2 p, int finger) { backend_.touchUp(finger, p.x, p.y); }

void EngineFixture::tapScreen(engine::Vec2 p, int finger) {
  // Press and release get a frame each, so one tap moves the clock on by two frames, about 0.033
  // s.
  touchDownScreen(p, finger);
  frame();
  touchUpScreen(p, finger);
  frame();
}

engine::Vec2 EngineFixture::worldToScreen(engine::Vec3 world) const {
  engine::Camera* cam = game_->activeScene() ? game_->activeScene()->mainCamera() : nullptr;
  if (cam) return cam->worldToScreen(world);
  return engine::worldToScreen(world, {0, 0}, 5, static_cast<float>(backend_.screenWidth()),
                               static_cast<float>(backend_.screenHeight()));
}

engine::Vec2 EngineFixture::widgetToScreen(const engine::GameObject& widget) const {
  return widget.scene().ui().screenCentreOf(widget);
}

void EngineFixture::tapWorld(engine::Vec3 world, int finger) { tapScreen(worldToScreen(world), finger); }

void EngineFixture::tapWidget(const engine::GameObject& widget, int finger) {
  tapScreen(widgetToScreen(widget), finger);
}

void EngineFixture::restart() {
  // Forgetting the old canvas makes the next canvas() call build a scene instead of returning a
  // dangling pointer.
  canvas_ = nullptr;
  // Assigning the new Game alone would build it while the old one still held the data folder.
  game_.reset();
  engine::GameOptions options;
  options.dataDir = data_.path();
  options.seed = 1;
  game_ = std::make_unique<engine::Game>(backend_, options);
}

std::vector<std::string> EngineFixture::logTexts() const {
  std::vector<std::string> out;
  for (const auto& line : engine::logLines()) out.push_back(line.text);
  return out;
}

}  // namespace testsupport
