// Scene switching: immediate and background loads, held activation, what survives a switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using testsupport::EngineFixture;

// Drives scene changes one frame at a time and reads the result from the active scene, the
// fixture's notes and the test backend's last frame. SetUp registers a one-step scene and a
// four-step one, whose Marker objects write their waking and destruction into the notes, so the
// order inside a switch can be compared as text. A load is only a request: the tests have to run
// frames before they look at its outcome. Later tests register scenes of their own to follow
// starting, kept objects and application events.
struct Marker : engine::Component {
  std::vector<std::string>* out = nullptr;
  void awake() override {
    // The list is assigned after addComponent has returned, so this note depends on awake being
    // held back until the scene is built.
    if (out) out->push_back(gameObject().name() + ".awake");
  }
  void onDestroy() override {
    if (out) out->push_back(gameObject().name() + ".onDestroy");
  }
};

class ScenesTest : public EngineFixture {
 protected:
  void SetUp() override {
    auto& scenes = game().scenes();
    scenes.registerScene("loading", [this](engine::Scene& s) {
      s.createObject("title").addComponent<Marker>().out = &notes();
    });
    // Four steps, so a background load shows its progress rising.
    std::vector<engine::SceneStep> steps;
    // Each step keeps its own copy of i, because it runs long after this loop has ended.
    for (int i = 0; i < 4; ++i)
      steps.push_back([this, i](engine::Scene& s) {
        s.createObject("farm" + std::to_string(i)).addComponent<Marker>().out = &notes();
      });
    scenes.registerScene("SampleScene", std::move(steps));
  }
};

TEST_F(ScenesTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
  game().scenes().loadScene("loading");
  // The request alone changes nothing; the switch belongs to the end of the next frame.
  EXPECT_EQ(game().activeScene(), nullptr);
  frame();
  ASSERT_NE(game().activeScene(), nullptr);
  EXPECT_EQ(game().scenes().activeSceneName(), "loading");
  EXPECT_EQ(notes(), (std::vector<std::string>{"title.awake"}));
}

// Started components record it, so a check can tell a built scene from a started one.
struct Starter : engine::Component {
  bool* started = nullptr;
  void start() override { *started = true; }
};

TEST_F(ScenesTest, TheFrameASceneArrivesInIsMarkedForTheScreenUntilItHasStarted) {
  struct Case {
    const char* how;
    bool background;
  };
  for (const Case c : {Case{"switched at once", false}, Case{"loaded in the background", true}}) {
    SCOPED_TRACE(c.how);
    bool started = false;
    // Registered again in each round, since the builder refers to that round's flag; the second
    // round needs the new builder to replace the first.
    game().scenes().registerScene("garden", [&started](engine::Scene& s) {
      s.createObject("gardener").addComponent<Starter>().started = &started;
    });
    game().scenes().loadScene("loading");
    // The first frame ends with the switch, and the second starts the loading scene and clears its
    // mark.
    frame();
    frame();
    ASSERT_FALSE(backend().lastFrame().sceneJustArrived) << "the loading scene has run a frame";
    if (c.background) {
      auto load = game().scenes().loadSceneAsync("garden");
      load->allowSceneActivation = true;
      // The bound turns a load that never activates into a failed name check instead of an endless
      // loop. Checking before each frame looks only at frames presented before the switch.
      for (int i = 0; i < 10 && game().scenes().activeSceneName() != "garden"; ++i) {
        EXPECT_FALSE(backend().lastFrame().sceneJustArrived);
        frame();
      }
    } else {
      game().scenes().loadScene("garden");
      frame();
    }
    ASSERT_EQ(game().scenes().activeSceneName(), "garden");
    EXPECT_TRUE(backend().lastFrame().sceneJustArrived);
    EXPECT_FALSE(started) << "it is drawn before anything of it started";
    const int presented = backend().framesPresented();
    frame();
    EXPECT_TRUE(started);
    EXPECT_FALSE(backend().lastFrame().sceneJustArrived);
    EXPECT_EQ(backend().framesPresented(), presented + 1);
  }
}

TEST_F(ScenesTest, BackgroundLoadSwitchesOnlyAfterActivationIsAllowed) {
  game().scenes().loadScene("loading");
  frame();
  // Drops title.awake, so that the later comparison begins with the switch itself.
  notes().clear();
  auto load = game().scenes().loadSceneAsync("SampleScene");
  ASSERT_NE(load, nullptr);
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    frame();
    progress.push_back(load->progress());
  }
  // The four build steps share 0.9, which is 0.225 a frame. The rest is added only by activation,
  // so frames five and six stay at 0.9.
  const std::vector<float> expected{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << "frame " << i;
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(game().scenes().activeSceneName(), "loading") << "held until allowed";
  EXPECT_TRUE(notes().empty()) << "built objects do not wake before the switch";

  load->allowSceneActivation = true;
  frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1);
  EXPECT_EQ(game().scenes().activeSceneName(), "SampleScene");
  // The old scene is torn down before the new objects wake, and they wake in the order they were
  // built.
  EXPECT_EQ(notes(), (std::vector<std::string>{"title.onDestroy", "farm0.awake", "farm1.awake", "farm2.awake",
                                               "farm3.awake"}));
}

TEST_F(ScenesTest, AllowingEarlySwitchesAsSoonAsTheBuildIsDone) {
  game().scenes().loadScene("loading");
  frame();
  auto load = game().scenes().loadSceneAsync("SampleScene");
  load->allowSceneActivation = true;
  // One step runs per frame, so farm3 is still unbuilt after three. The fourth frame builds it and
  // switches without an extra frame.
  frames(3);
  EXPECT_FALSE(load->isDone());
  frame();
  EXPECT_TRUE(load->isDone());
}

TEST_F(ScenesTest, UnknownScenesAreRefused) {
  engine::setLogEcho(false);
  EXPECT_EQ(game().scenes().loadSceneAsync("nowhere"), nullptr);
  game().scenes().loadScene("nowhere");
  frame();
  EXPECT_EQ(game().activeScene(), nullptr);
  EXPECT_TRUE(logged("no scene named nowhere"));
  engine::setLogEcho(true);
}

TEST_F(ScenesTest, MusicAndKeptObjectsSurviveASwitch) {
  struct Carrier : engine::Component {
    int updates = 0;
    void start() override {
      scene().keepAcrossScenes(gameObject());
      game().music().play("music_farm");
    }
    void update(float) override { ++updates; }
  };
  game().scenes().registerScene("withMusic", [](engine::Scene& s) { s.createObject("bgm").addComponent<Carrier>(); });
  game().scenes().loadScene("withMusic");
  // One frame to switch and one to run start, which is where the object asks to be kept.
  frames(2);
  engine::GameObject* bgm = game().activeScene()->find("bgm");
  ASSERT_NE(bgm, nullptr);
  // A Ref can be asked after the switch whether the component still lives, which a plain pointer
  // could not tell.
  engine::Ref<Carrier> carrier(bgm->getComponent<Carrier>());
  game().scenes().loadScene("loading");
  frames(2);
  EXPECT_EQ(game().scenes().activeSceneName(), "loading");
  Carrier* kept = carrier.get();
  ASSERT_NE(kept, nullptr);
  // A kept object changes owner: its scene is now the new one, and a search by name there finds
  // it.
  EXPECT_EQ(&kept->scene(), game().activeScene());
  EXPECT_EQ(bgm->scene().find("bgm"), bgm);
  const int before = kept->updates;
  frame();
  // Exactly one more update also rules out being updated by both scenes.
  EXPECT_EQ(kept->updates, before + 1) << "still updated in the new scene";
  EXPECT_EQ(backend().musicPlaying(), "music_farm");
  EXPECT_EQ(backend().musicStarts(), 1) << "not restarted by the switch";
}

TEST_F(ScenesTest, PauseAndQuitReachTheComponents) {
  struct Saver : engine::Component {
    std::vector<std::string>* out = nullptr;
    void onApplicationPause(bool paused) override { out->push_back(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { out->push_back("quit"); }
  };
  makeScene();
  scene().createObject("save").addComponent<Saver>().out = &notes();
  backend().inject({engine::InputEvent::Kind::Pause});
  backend().inject({engine::InputEvent::Kind::Pause});  // repeated: heard once
  frame();
  backend().inject({engine::InputEvent::Kind::Resume});
  frame();
  backend().inject({engine::InputEvent::Kind::Quit});
  frame();
  // A second reaction to the repeated Pause would show up here as an extra entry.
  EXPECT_EQ(notes(), (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(game().quitRequested());
}

}  // namespace
