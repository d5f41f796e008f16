#pragma once
// The tutorial scene as the loading screen opens it, with the moves a player makes in it: a tap
// on the spotlighted spot, the page buttons, and waiting for the next step.
#include <string>
#include <string_view>

#include "engine/scene/game_object.hpp"
#include "scenes/tutorial/tutorial_scene.hpp"
#include "startup/startup_fixture.hpp"
#include "tutorial/touch_guide.hpp"

namespace tutorialtest {

class TutorialFixture : public startuptest::StartupFixture {
 protected:
  // Loads the tutorial scene and runs until its first step waits for a tap.
  game::TutorialScene& openTutorial();
  game::TutorialScene& tutorial();
  game::TouchGuide& guide() { return *tutorial().guide; }

  // Frames until a step waits for its tap (at most `seconds` of game time); true if one does.
  bool untilWaiting(float seconds = 6);
  // A finger put down and lifted on the spot the touch target stands on.
  void tapSpot();
  // The step's tap, after waiting for the step.
  void playStep();
  // Plays every step of the running sequence, until its page group shows.
  void playSequence();
  // The group's visible page's button (next, continue or to the farm).
  void pressPageButton(int group);
  // Pages through group `group` to its last page and presses its button.
  void pageThrough(int group);
  // Plays the tutorial from where it stands until step `step` (0 on) of sequence `sequence`
  // (0 to 3) waits for its tap.
  void playUntil(int sequence, int step);
  // Every widget or field object of that name, first in tree order; null if none.
  engine::GameObject* named(std::string_view name);
};

}  // namespace tutorialtest
