/*
 * Checks a backend that wraps another one and mixes a script's input into it. A frame runs as
 * setFrameStart, pollEvents, then present: polling adds the script's events to those of the
 * wrapped window, and presenting passes the frame on before the screenshots that came due are
 * written. A recording backend takes the window's place, and its count of presented frames shows
 * when each screenshot was asked for.
 */
#include "app/scripted_backend.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "app_test_folder.hpp"

namespace app {
namespace {

using engine::InputEvent;

// Stands in for the window: hands out queued events and remembers what it was asked to do.
class RecordingBackend final : public engine::Backend {
 public:
  std::vector<InputEvent> queued;
  std::vector<std::string> screenshots;
  // Counts every present call passed on, including those for frames of a scene that just arrived.
  int presented = 0;
  bool screenshotsWork = true;

  // Appends to what the caller already has, then empties the queue so that no event is delivered
  // twice.
  void pollEvents(std::vector<InputEvent>& out) override {
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
  }
  void present(const engine::DrawList&) override { ++presented; }
  int screenWidth() const override { return 1280; }
  int screenHeight() const override { return 720; }
  void playSound(std::string_view, float) override {}
  void playMusic(std::string_view, bool) override {}
  void stopMusic() override {}
  void setMuted(bool, bool) override {}
  bool openUrl(const std::string&) override { return false; }
  std::string platformName() const override { return "test"; }
  bool saveScreenshot(const std::string& path) override {
    // The number of frames presented so far is written into the entry, so one string comparison
    // checks both the path and the moment. Failed attempts are recorded too.
    screenshots.push_back(path + " after frame " + std::to_string(presented));
    return screenshotsWork;
  }
};

ScriptPlayer playerFor(const char* script) {
  const ScriptParse parsed = parseInputScript(script);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return ScriptPlayer(parsed.commands);
}

TEST(ScriptedBackend, ScriptEventsFollowTheWindowsOwn) {
  RecordingBackend window;
  ScriptedBackend backend(window, playerFor("tap 10 20"));
  InputEvent wheel;
  wheel.kind = InputEvent::Kind::Pinch;
  window.queued.push_back(wheel);
  std::vector<InputEvent> events;
  // The script's clock is set here because pollEvents takes no time of its own.
  backend.setFrameStart(0);
  backend.pollEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Pinch);
  EXPECT_EQ(events[1].kind, InputEvent::Kind::TouchDown);
  EXPECT_FLOAT_EQ(events[1].y, 700);
}

TEST(ScriptedBackend, ScreenshotsAreTakenAfterTheirFrameIsDrawn) {
  const TestFolder folder("scripted");
  RecordingBackend window;
  // The nested folders matter: the recording backend writes nothing to disk, so it cannot be what
  // creates them.
  const std::string shot = folder.file("deep/er/shot.png");
  const std::string script = "wait 0.1\nscreenshot " + shot;
  ScriptedBackend backend(window, playerFor(script.c_str()));
  std::vector<InputEvent> events;
  for (int frame = 0; frame < 3; ++frame) {
    backend.setFrameStart(frame * 0.1);
    backend.pollEvents(events);
    backend.present(engine::DrawList{});
  }
  // Due at the start of the second frame, written once that frame is on screen.
  EXPECT_EQ(window.screenshots, (std::vector<std::string>{shot + " after frame 2"}));
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("deep/er")));
  EXPECT_EQ(backend.failedScreenshots(), 0);
}

// The screenshot falls due in the second frame, but that one brings a new scene, so it is held
// back until the third. The arriving frame still reaches the window, which is why the entry says
// 3, yet it is not counted as shown: four frames presented give framesShown of 3.
TEST(ScriptedBackend, AScreenshotDueAsASceneArrivesWaitsForTheFrameThatShowsIt) {
  const TestFolder folder("scripted");
  RecordingBackend window;
  const std::string shot = folder.file("arrival.png");
  const std::string script = "wait 0.1\nscreenshot " + shot;
  ScriptedBackend backend(window, playerFor(script.c_str()));
  std::vector<InputEvent> events;
  for (int frame = 0; frame < 4; ++frame) {
    backend.setFrameStart(frame * 0.1);
    backend.pollEvents(events);
    engine::DrawList list;
    list.sceneJustArrived = frame == 1;  // the frame the screenshot is due in brings a new scene
    backend.present(list);
  }
  EXPECT_EQ(window.screenshots, (std::vector<std::string>{shot + " after frame 3"}));
  EXPECT_EQ(backend.framesShown(), 3);
}

TEST(ScriptedBackend, TapWorldUsesTheCameraOfTheLastDrawnFrame) {
  RecordingBackend window;
  ScriptedBackend backend(window, playerFor("tapworld 2 1"));
  engine::DrawList frame;
  frame.camera.x = 1;
  frame.camera.y = 1;
  frame.camera.size = 5;  // 72 px per unit at 1280 x 720
  // Presented before any polling, since the camera for tapworld is taken from here. The point is 1
  // unit right of the camera and level with it, so it lands 72 px right of the centre.
  backend.present(frame);
  std::vector<InputEvent> events;
  backend.setFrameStart(0);
  backend.pollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FLOAT_EQ(events[0].x, 640 + 72);
  EXPECT_FLOAT_EQ(events[0].y, 360);
}

TEST(ScriptedBackend, CountsScreenshotsThatFailed) {
  RecordingBackend window;
  window.screenshotsWork = false;
  ScriptedBackend backend(window, playerFor("screenshot a.png\nscreenshot b.png"));
  std::vector<InputEvent> events;
  backend.pollEvents(events);
  // Both screenshots are due at once, and the failure of the first does not keep the second from
  // being tried.
  backend.present(engine::DrawList{});
  EXPECT_EQ(backend.failedScreenshots(), 2);
  // A direct call reports its failure to the caller and also adds to the same count.
  EXPECT_FALSE(backend.writeScreenshot("c.png"));
  EXPECT_EQ(backend.failedScreenshots(), 3);
}

}  // namespace
}  // namespace app
