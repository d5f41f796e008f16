/*
 * Plays the tutorial scene frame by frame as a player would: it loads the scene, waits until the
 * touch guide wants a tap, taps where the guide stands, and presses the page buttons between
 * sequences. Progress lives in the guide and the page groups, so the helpers read it afresh
 * between frames and keep no state here. openTutorial comes first, since the other moves look the
 * tutorial up through the active scene.
 */
#include "tutorial/tutorial_fixture.hpp"

#include "engine/scene/scene.hpp"
#include "save/cycle/scene_names.hpp"

namespace tutorialtest {
namespace {

// Depth first, with the object itself tested before its children, so of two objects with one name
// the earlier in tree order wins.
engine::GameObject* findIn(engine::GameObject& object, std::string_view name) {
  if (object.name() == name) return &object;
  for (engine::GameObject* child : object.children())
    if (engine::GameObject* found = findIn(*child, name)) return found;
  return nullptr;
}

engine::GameObject* visiblePage(engine::GameObject& group) {
  for (engine::GameObject* page : group.children())
    if (page->activeSelf()) return page;
  return nullptr;
}

}  // namespace

game::TutorialScene& TutorialFixture::openTutorial() {
  game().scenes().loadScene(std::string(game::scenename::tutorial));
  EXPECT_TRUE(runUntilScene(game::scenename::tutorial));
  frame();
  EXPECT_TRUE(untilWaiting());
  return tutorial();
}

game::TutorialScene& TutorialFixture::tutorial() {
  game::TutorialScene* built = game::tutorialSceneOf(*game().activeScene());
  EXPECT_NE(built, nullptr);
  return *built;
}

bool TutorialFixture::untilWaiting(float seconds) {
  for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
    // Tested before the frame, so a step that already waits costs no game time.
    if (guide().waitingForTap()) return true;
    frame();
  }
  return guide().waitingForTap();
}

void TutorialFixture::tapSpot() { tapWorld(guide().gameObject().position()); }

void TutorialFixture::playStep() {
  ASSERT_TRUE(untilWaiting());
  tapSpot();
}

void TutorialFixture::playSequence() {
  const int n = guide().runningSequence();
  ASSERT_GE(n, 0);
  // No step of the tutorial needs more than a few seconds after its tap.
  for (int frames = 0; guide().runningSequence() == n; ++frames) {
    // The limit counts frames within one sequence: 3600, or a minute at the 1/60 s a frame that
    // untilWaiting reckons with.
    ASSERT_LT(frames, 60 * 60) << "sequence " << n << " stopped moving";
    if (guide().waitingForTap()) tapSpot();
    frame();
  }
}

void TutorialFixture::pressPageButton(int group) {
  engine::GameObject* page = visiblePage(*tutorial().groups[static_cast<std::size_t>(group)]);
  ASSERT_NE(page, nullptr);
  for (const char* name : {"next", "continue", "toFarm"}) {
    if (engine::GameObject* button = page->findChild(name)) {
      tapWidget(*button);
      return;
    }
  }
  FAIL() << "no page button on " << page->name();
}

void TutorialFixture::pageThrough(int group) {
  engine::GameObject& root = *tutorial().groups[static_cast<std::size_t>(group)];
  advance(0.3f);  // the pop-in
  const std::size_t pages = root.childCount();
  // One press for each child page, so a group of three gets three presses and the last one leaves
  // the group.
  for (std::size_t i = 0; i < pages; ++i) {
    pressPageButton(group);
    frame();
  }
}

void TutorialFixture::playUntil(int sequence, int step) {
  for (int frames = 0; frames < 60 * 120; ++frames) {
    game::TouchGuide& target = guide();
    const int running = target.runningSequence();
    if (running == sequence && target.runningStep() == step && target.waitingForTap()) return;
    // A negative number means no sequence is running, so a page group has to be cleared before the
    // next one starts.
    if (running < 0) {
      for (int g = 3; g >= 0; --g) {
        if (tutorial().groups[static_cast<std::size_t>(g)]->activeSelf()) {
          pageThrough(g);
          break;
        }
      }
    } else if (target.waitingForTap()) {
      tapSpot();
    }
    frame();
  }
  FAIL() << "never reached sequence " << sequence << " step " << step;
}

engine::GameObject* TutorialFixture::named(std::string_view name) {
  for (engine::GameObject* root : game().activeScene()->roots())
    if (engine::GameObject* found = findIn(*root, name)) return found;
  return nullptr;
}

}  // namespace tutorialtest
