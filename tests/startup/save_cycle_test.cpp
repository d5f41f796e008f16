// When the farm is written: on going to the background and on quitting, never on coming back,
// and never while the storage box page is open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "save/save_file_names.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

struct LifeCycleCase {
  const char* what;
  bool boxOpen;
  std::function<void(game::FarmScene&, engine::HeadlessBackend&)> event;
  bool writes;
};

void appEvent(engine::HeadlessBackend& backend, engine::InputEvent::Kind kind) {
  engine::InputEvent event;
  event.kind = kind;
  backend.inject(event);
}

// A new farm is written as soon as it is set up; these tests watch the writes after that one.
void forgetTheNewFarmsOwnSave(const std::string& dataPath) {
  ASSERT_TRUE(std::filesystem::remove(dataPath + std::string(game::savefile::J_savetime.name)))
      << "the new farm was saved at once";
}

class SaveCycle : public StartupFixture, public ::testing::WithParamInterface<LifeCycleCase> {};

TEST_P(SaveCycle, WritesTheTimeFileOnlyWhenItShould) {
  const LifeCycleCase& c = GetParam();
  game::FarmScene& farm = buildFarm();
  frame();  // the new farm starts and is written once
  forgetTheNewFarmsOwnSave(dataPath());

  farm.state->boxOn = c.boxOpen;
  c.event(farm, backend());
  frame();
  EXPECT_EQ(fileExists(game::savefile::J_savetime.name), c.writes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Events, SaveCycle,
    ::testing::Values(
        LifeCycleCase{"going to the background", false,
                      [](auto&, auto& b) { appEvent(b, engine::InputEvent::Kind::Pause); }, true},
        LifeCycleCase{"quitting", false,
                      [](auto&, auto& b) { appEvent(b, engine::InputEvent::Kind::Quit); }, true},
        LifeCycleCase{"coming back from the background", false,
                      // Straight to the keeper: the engine only reports a return after a pause.
                      [](auto& farm, auto&) { farm.saveKeeper->onApplicationPause(false); },
                      false},
        LifeCycleCase{"background with the box page open", true,
                      [](auto&, auto& b) { appEvent(b, engine::InputEvent::Kind::Pause); }, false},
        LifeCycleCase{"quitting with the box page open", true,
                      [](auto&, auto& b) { appEvent(b, engine::InputEvent::Kind::Quit); }, false}),
    ByWhat());

class SaveCycleSequence : public StartupFixture {};

TEST_F(SaveCycleSequence, ReturningFromTheBackgroundWritesNothing) {
  game::FarmScene& farm = buildFarm();
  frame();
  forgetTheNewFarmsOwnSave(dataPath());
  farm.state->boxOn = true;  // the pause is swallowed by the open box
  appEvent(backend(), engine::InputEvent::Kind::Pause);
  frame();
  farm.state->boxOn = false;
  appEvent(backend(), engine::InputEvent::Kind::Resume);
  frame();
  EXPECT_FALSE(fileExists(game::savefile::J_savetime.name));
  farm.saveKeeper->onApplicationPause(false);
  EXPECT_FALSE(fileExists(game::savefile::J_savetime.name));
}

TEST_F(SaveCycleSequence, EachSaveRewritesTheTimeFileWithItsOwnMoment) {
  game::FarmScene& farm = buildFarm();
  frame();
  const char* moments[] = {"2024-05-01T10:00:00Z", "2024-05-01T10:05:00.25Z", "2024-05-01T09:00:00Z"};
  for (const char* moment : moments) {
    farm.saveKeeper->utcNow = [moment] { return momentOf(moment); };
    farm.saveKeeper->Save();
    const auto text = store().readJsonText(game::savefile::J_savetime);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, std::string(R"({"J_savetime":")") + moment + "\"}");
  }
}

TEST_F(SaveCycleSequence, ASkippedSaveIsNotRetriedWhenTheBoxCloses) {
  game::FarmScene& farm = buildFarm();
  frame();
  forgetTheNewFarmsOwnSave(dataPath());
  farm.state->boxOn = true;
  farm.saveKeeper->Save();
  farm.state->boxOn = false;
  frames(10);
  EXPECT_FALSE(fileExists(game::savefile::J_savetime.name));
}

}  // namespace
}  // namespace startuptest
