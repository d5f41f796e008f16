// Taps by name, played the way the game binary plays a script: the scripted backend over a
// window (the headless one here), its name lookup asking the game's scene of the moment, and
// the app's own frame step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/input_script.hpp"
#include "app/named_target.hpp"
#include "app/scripted_backend.hpp"
#include "app_test_folder.hpp"
#include "engine/engine.hpp"
#include "save/cycle/scene_names.hpp"
#include "scenes/game_scenes.hpp"

namespace app {
namespace {

constexpr float kDt = 0.05f;

// Writes down every touch that begins, moves or ends, and what collider the field sees under it.
class TouchLog : public engine::Component {
 public:
  explicit TouchLog(std::vector<std::string>& notes) : notes_(notes) {}
  void update(float) override {
    for (const engine::Touch& touch : game().input().touches()) {
      const char* phase = touch.phase == engine::TouchPhase::Began   ? "began"
                          : touch.phase == engine::TouchPhase::Moved ? "moved"
                          : touch.phase == engine::TouchPhase::Ended ? "ended"
                                                                     : nullptr;
      if (!phase) continue;
      const engine::Vec3 world = scene().mainCamera()->screenToWorld(touch.position);
      const auto hit = scene().physics().overlapPoint(world.xy());
      notes_.push_back(std::string(phase) + " " + (hit ? hit->gameObject->name() : "nothing"));
      positions.push_back(touch.position);
    }
  }
  std::vector<engine::Vec2> positions;

 private:
  std::vector<std::string>& notes_;
};

class TapByName : public testing::Test {
 protected:
  // A game on a window of that size playing `script`, in a scene with a field camera and a canvas.
  engine::Scene& start(const std::string& script, int width = 1280, int height = 720) {
    window_ = std::make_unique<engine::HeadlessBackend>(width, height);
    const ScriptParse parsed = parseInputScript(script);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    backend_ = std::make_unique<ScriptedBackend>(*window_, ScriptPlayer(parsed.commands));
    engine::GameOptions options;
    options.dataDir = data_.path();
    options.seed = 1;
    game_ = std::make_unique<engine::Game>(*backend_, options);
    backend_->setNameLookup(nameLookupFor(*game_));
    engine::Scene& scene = game_->makeActiveScene("test");
    engine::GameObject& camera = scene.createObject("Main Camera");
    camera.setLocalPosition({0, 0, -10});
    camera.addComponent<engine::Camera>();
    canvas_ = &engine::createCanvas(scene, "Canvas");
    return scene;
  }
  // Frames of the app's loop until the script is done (or `limit` frames have run).
  void play(int limit = 200) {
    for (int i = 0; i < limit && !backend_->player().finished() && !game_->quitRequested(); ++i)
      backend_->runFrame(*game_, kDt);
    // The lift of the last tap lands in the frame after its command finished.
    if (!game_->quitRequested()) backend_->runFrame(*game_, kDt);
  }
  engine::Button& addButton(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                            engine::Vec2 position, int& clicks) {
    engine::GameObject& widget = engine::createWidget(parent, name, size, position);
    widget.addComponent<engine::Image>();
    auto& button = widget.addComponent<engine::Button>();
    button.addAction([&clicks] { ++clicks; });
    return button;
  }

  std::vector<std::string> notes_;  // outlives the game, which may write to it while shutting down
  TestFolder data_{"tapname"};
  std::unique_ptr<engine::HeadlessBackend> window_;
  std::unique_ptr<ScriptedBackend> backend_;
  std::unique_ptr<engine::Game> game_;
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(TapByName, PressesTheButtonOfThatNameInEveryWindowShape) {
  struct Window {
    int width, height;
  };
  for (const Window window : {Window{1280, 720}, Window{1024, 768}, Window{1170, 540}}) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    start("wait 0.1\ntapname Greet Button\nwait 0.1", window.width, window.height);
    int greeted = 0, other = 0;
    // Off the centre, so a tap at the wrong mapping misses; a neighbour catches near misses.
    addButton(*canvas_, "Greet Button", {300, 160}, {820, -500}, greeted);
    addButton(*canvas_, "Other", {300, 160}, {460, -500}, other);
    play();
    EXPECT_FALSE(backend_->player().failed()) << backend_->player().error();
    EXPECT_EQ(greeted, 1);
    EXPECT_EQ(other, 0);
  }
}

TEST_F(TapByName, TakesTheFirstActiveOfSeveralWithTheName) {
  engine::Scene& scene = start("tapname ok");
  int hidden = 0, shown = 0, later = 0;
  engine::GameObject& page = engine::createWidget(*canvas_, "page", {2560, 1440});
  addButton(page, "ok", {200, 100}, {-800, 0}, hidden).gameObject().setActive(false);
  addButton(page, "ok", {200, 100}, {0, 0}, shown);
  addButton(*canvas_, "ok", {200, 100}, {800, 0}, later);
  ASSERT_EQ(findActiveNamed(scene, "ok"), page.children()[1]);
  play();
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(later, 0);
}

TEST_F(TapByName, WorldObjectIsTappedOnItsColliderThroughTheCamera) {
  engine::Scene& scene = start("wait 0.1\ntapname crate\nwait 0.1");
  // A moved, zoomed camera, and a collider off its object's own position on a scaled parent:
  // the object's position itself lies outside the collider, so only the collider's centre hits.
  engine::GameObject& camera = *scene.find("Main Camera");
  camera.setLocalPosition({3, 2, -10});
  camera.getComponent<engine::Camera>()->orthographicSize = 2.5f;
  engine::GameObject& yard = scene.createObject("yard");
  yard.setLocalPosition({1, 0, 0});
  yard.setLocalScale({2, 2, 1});
  engine::GameObject& crate = scene.createObject("crate", &yard);
  crate.setLocalPosition({1.5f, 0.75f, 0});  // world (4, 1.5)
  engine::Collider::addBox(crate, {0.3f, 0.3f}, {0, 0.25f});  // world box 0.6 wide around (4, 2)
  scene.createObject("log").addComponent<TouchLog>(notes_);
  play();
  EXPECT_FALSE(backend_->player().failed()) << backend_->player().error();
  EXPECT_EQ(notes_, (std::vector<std::string>{"began crate", "ended crate"}));
}

TEST_F(TapByName, WorldTargetIsTheColliderElseTheDrawnSpriteElseThePosition) {
  engine::Scene& scene = start("");
  // 1280 x 720 with the camera at the origin, size 5: 72 pixels a unit around (640, 360).
  engine::GameObject& sign = scene.createObject("sign");
  sign.setLocalPosition({-2, 0, 0});
  auto& picture = sign.addComponent<engine::SpriteRenderer>("field/sign", engine::Vec2{2, 2});
  picture.pivot = {0.5f, 0};  // stands on its position: drawn centre one unit higher
  engine::GameObject& pond = scene.createObject("pond");
  pond.setLocalPosition({1, -1, 0});
  engine::Collider::addPolygon(pond, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});  // middle at (2, 0)
  pond.addComponent<engine::SpriteRenderer>("field/pond");  // the collider wins
  engine::GameObject& ghost = scene.createObject("ghost");
  ghost.setLocalPosition({0, 2, 0});
  ghost.addComponent<engine::SpriteRenderer>("field/ghost").setEnabled(false);  // not drawn
  struct Case {
    const char* name;
    engine::Vec2 expected;
  };
  for (const Case c : {Case{"sign", {640 - 144, 360 + 72}}, Case{"pond", {640 + 144, 360}},
                       Case{"ghost", {640, 360 + 144}}}) {
    const auto point = locateNamed(&scene, c.name);
    ASSERT_TRUE(point) << c.name;
    EXPECT_NEAR(point->x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(point->y, c.expected.y, 1e-3) << c.name;
  }
  EXPECT_FALSE(locateNamed(nullptr, "sign"));
}

TEST_F(TapByName, DragStartsOnTheObjectAndEndsAtTheWindowPoint) {
  engine::Scene& scene = start("dragname crate 1180 100 0.2");
  engine::GameObject& crate = scene.createObject("crate");
  crate.setLocalPosition({-4, -2, 0});
  engine::Collider::addCircle(crate, 0.5f);
  auto& log = scene.createObject("log").addComponent<TouchLog>(notes_);
  play();
  EXPECT_FALSE(backend_->player().failed()) << backend_->player().error();
  ASSERT_GE(notes_.size(), 3u);
  EXPECT_EQ(notes_.front(), "began crate");
  EXPECT_EQ(notes_.back(), "ended nothing");
  EXPECT_NEAR(log.positions.front().x, 640 - 4 * 72, 1e-3);
  EXPECT_NEAR(log.positions.front().y, 360 - 2 * 72, 1e-3);
  EXPECT_NEAR(log.positions.back().x, 1180, 1e-3);
  EXPECT_NEAR(log.positions.back().y, 720 - 100, 1e-3);
}

TEST_F(TapByName, MissingHiddenOrUnseenObjectStopsTheGameNamingTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"wait 0.1\ntapname nobody\ntapname go", "line 2: no active object named nobody"},
      {"tapname Go", "line 1: no active object named Go"},  // names match exactly
      {"# the page is hidden\ntapname hidden", "line 2: no active object named hidden"},
      {"dragname hidden 10 10 0.1\ntapname go", "line 1: no active object named hidden"},
      {"tapname gone", "line 1: no active object named gone"},  // being removed
      {"tapname far", "line 1: the object named far is outside the view"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine::Scene& scene = start(c.script);
    int go = 0, hidden = 0;
    addButton(*canvas_, "go", {200, 100}, {0, 0}, go);
    engine::GameObject& page = engine::createWidget(*canvas_, "page", {2560, 1440});
    addButton(page, "hidden", {200, 100}, {0, 300}, hidden);
    page.setActive(false);
    engine::GameObject& far = scene.createObject("far");
    far.setLocalPosition({40, 0, 0});
    engine::GameObject& gone = scene.createObject("gone");
    scene.destroy(gone);  // still in the tree until the next frame ends
    play();
    EXPECT_TRUE(backend_->player().failed());
    EXPECT_EQ(backend_->player().error(), c.error);
    EXPECT_TRUE(game_->quitRequested());
    EXPECT_EQ(go, 0);  // nothing after the bad line ran
    EXPECT_EQ(hidden, 0);
  }
}

TEST_F(TapByName, ObjectThatAppearsBeforeItsLineRunsIsFound) {
  start("wait 0.5\ntapname late");
  int pressed = 0;
  engine::GameObject& page = engine::createWidget(*canvas_, "page", {2560, 1440});
  addButton(page, "late", {200, 100}, {0, 0}, pressed);
  page.setActive(false);
  for (int i = 0; i < 5; ++i) backend_->runFrame(*game_, kDt);
  EXPECT_FALSE(backend_->player().failed());  // not looked for yet
  page.setActive(true);
  play();
  EXPECT_FALSE(backend_->player().failed()) << backend_->player().error();
  EXPECT_EQ(pressed, 1);
}

// The real game from its title screen: start, the tutorial's way to the farm, the welcome page's
// button, this build's update notice under it, the close button of the inventory a new farm
// opens with (an open inventory keeps the field's taps), then a duck walking on the field, all by
// name.
TEST_F(TapByName, WalksFromTheTitleScreenToADucksPanelByName) {
  start("wait 3\ntapname startButton\nwait 2\ntapname skipButton\nwait 3\ntapname confirm\n"
        "wait 1\ntapname updateNoticeOk\nwait 1\ntapname close\nwait 1\ntapname duck01\nwait 1");
  game::registerGameScenes(*game_, DUCKISLE_CONTENT_DIR);
  game_->scenes().loadScene(std::string(game::scenename::loading));
  play(1000);
  EXPECT_FALSE(backend_->player().failed()) << backend_->player().error();
  engine::Scene* farm = game_->activeScene();
  ASSERT_NE(farm, nullptr);
  EXPECT_EQ(farm->name(), game::scenename::farm);
  EXPECT_EQ(findActiveNamed(*farm, "firstGuide"), nullptr);   // the welcome page was closed
  EXPECT_EQ(findActiveNamed(*farm, "Inventory"), nullptr);
  EXPECT_NE(findActiveNamed(*farm, "duckname_t"), nullptr);   // the duck panel's title is up
}

}  // namespace
}  // namespace app
