// The controls the tutorial's steps press: each is moved so that it shows under its step's
// spot, tagged "button" and handed to the touch target, which presses it when the player taps
// the spot. The rest of the user interface stays locked under the cover while a sequence runs.
#include <array>
#include <cstdint>
#include <string>

#include "ducks/duck_catalogue.hpp"
#include "ducks/duck_prefab.hpp"
#include "eggs/collection/collectiongo.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "farming/feed_page.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/tutorial/tutorial_parts.hpp"
#include "scenes/tutorial/tutorial_scene.hpp"
#include "touch/edit/object_drag.hpp"
#include "tutorial/guide_steps.hpp"
#include "tutorial/touch_guide.hpp"
#include "tutorial/tutorial_collect_main_image.hpp"

namespace game {
namespace {

using tutorial::GuideStep;

constexpr float kMillNudge = 180;  // canvas units
constexpr float kNewKindPageScale = 0.7f;

engine::Vec2 localScaleOf(const engine::GameObject& object) {
  const engine::Vec3 s = object.localScale();
  return {s.x, s.y};
}

// The centre of a widget on its canvas, from the local positions and scales up to the canvas.
// Every widget here is centred in its parent, as the page builders make them.
engine::Vec2 canvasCentreOf(const engine::GameObject& widget) {
  engine::Vec2 at{widget.localPosition().x, widget.localPosition().y};
  for (const engine::GameObject* up = widget.parent(); up != nullptr; up = up->parent()) {
    if (up->getComponent<engine::Canvas>() != nullptr) break;
    const engine::Vec2 scale = localScaleOf(*up);
    at = {up->localPosition().x + scale.x * at.x, up->localPosition().y + scale.y * at.y};
  }
  return at;
}

// The product of the parents' scales, by which a local shift shows on the canvas.
engine::Vec2 parentScaleOf(const engine::GameObject& widget) {
  engine::Vec2 scale{1, 1};
  for (const engine::GameObject* up = widget.parent(); up != nullptr; up = up->parent()) {
    if (up->getComponent<engine::Canvas>() != nullptr) break;
    const engine::Vec2 s = localScaleOf(*up);
    scale = {scale.x * s.x, scale.y * s.y};
  }
  return scale;
}

void shiftWidget(engine::GameObject& widget, float dx, float dy) {
  const engine::Vec2 scale = parentScaleOf(widget);
  const engine::Vec3 local = widget.localPosition();
  widget.setLocalPosition({local.x + dx / scale.x, local.y + dy / scale.y, local.z});
}

// Moves `mover` so that `anchor` (mover itself or one of its children) shows over the step's
// touch target.
void moveSoOver(engine::GameObject& mover, const engine::GameObject& anchor, const GuideStep& step) {
  const CanvasPoint want = canvasOfField(step.target.x, step.target.y);
  const engine::Vec2 now = canvasCentreOf(anchor);
  shiftWidget(mover, want.x - now.x, want.y - now.y);
}

void guided(TouchGuide& guide, engine::GameObject* face) {
  if (face == nullptr) return;
  face->setTag("button");
  if (auto* button = face->getComponent<engine::Button>()) guide.guideButtons.push_back(button);
}

void placeToolAndQuickBar(TutorialScene& tutorial, TouchGuide& guide) {
  engine::Scene& scene = *tutorial.farm->scene;
  if (engine::GameObject* tool = findNamed(scene, "axeButton")) {
    moveSoOver(*tool, *tool, tutorial::kFarmingSteps[0]);
    guided(guide, tool);
  }
  engine::GameObject* bar = tutorial.farm->quickBar;
  if (bar == nullptr) return;
  // One shift for the whole bar, the mean of what its three pointed-at slots are off by, keeps
  // the slots evenly spaced and each within its spot.
  const std::array<std::pair<const char*, const GuideStep*>, 3> pointed{{
      {"slot1_6_0", &tutorial::kFarmingSteps[2]},
      {"slot1_6_4", &tutorial::kDecorSteps[1]},
      {"slot1_6_5", &tutorial::kEggSteps[0]},
  }};
  float dx = 0, dy = 0;
  for (const auto& [name, step] : pointed) {
    engine::GameObject* face = findNamedIn(*bar, name);
    if (face == nullptr) return;
    const CanvasPoint want = canvasOfField(step->target.x, step->target.y);
    const engine::Vec2 now = canvasCentreOf(*face);
    dx += (want.x - now.x) / pointed.size();
    dy += (want.y - now.y) / pointed.size();
  }
  shiftWidget(*bar, dx, dy);
  for (int i = 0; i < 6; ++i) guided(guide, findNamedIn(*bar, "slot1_6_" + std::to_string(i)));
}

FeedPage* findFeedPage(engine::Scene& scene) {
  for (engine::GameObject* root : scene.roots()) {
    std::vector<FeedPage*> pages;
    root->getComponentsInChildren<FeedPage>(pages, true);
    if (!pages.empty()) return pages.front();
  }
  return nullptr;
}

void placeMillPage(TutorialScene& tutorial, TouchGuide& guide) {
  FeedPage* page = findFeedPage(*tutorial.farm->scene);
  if (page == nullptr || page->conversionButton == nullptr) return;
  engine::GameObject& make = page->conversionButton->gameObject();
  engine::GameObject* window = findNamed(*tutorial.farm->scene, "mill");
  if (window == nullptr) return;
  moveSoOver(*window, make, tutorial::kFarmingSteps[7]);
  // Then a little to the right, the button still under its spot, so that the close control's
  // spot lands on the window's edge rather than beside it.
  shiftWidget(*window, kMillNudge, 0);
  guided(guide, &make);
  if (engine::GameObject* close = findNamedIn(*window, "close")) {
    moveSoOver(*close, *close, tutorial::kFarmingSteps[8]);
    guided(guide, close);
  }
}

void placeDuckPanel(TutorialScene& tutorial, TouchGuide& guide) {
  auto* catalogue = tutorial.farm->chickdatalist->getComponent<DuckCatalogue>();
  if (catalogue == nullptr || catalogue->links->duckUI == nullptr) return;
  engine::GameObject& panel = *catalogue->links->duckUI;
  guide.duckUI = catalogue->links->duckUIparent;
  engine::GameObject* feed = findNamedIn(panel, "feedButton");
  if (feed == nullptr) return;
  // The feed button's spot is on the right of the screen: it swaps places with the sell button
  // at the panel's right end, so the panel stays on the screen when its feed button is moved
  // under the spot.
  if (engine::GameObject* sell = findNamedIn(panel, "sellButton")) {
    const engine::Vec3 feedAt = feed->localPosition();
    feed->setLocalPosition(sell->localPosition());
    sell->setLocalPosition(feedAt);
  }
  moveSoOver(panel, *feed, tutorial::kDuckSteps[1]);
  guided(guide, feed);
}

void placeHousePage(TutorialScene& tutorial, TouchGuide& guide) {
  engine::GameObject* window = tutorial.farm->saveKeeper->houseobj;
  if (window == nullptr) return;
  guide.house = window->parent();
  engine::GameObject* collect = findNamedIn(*window, "collect");
  engine::GameObject* upgrade = findNamedIn(*window, "upgrade");
  if (collect == nullptr) return;
  const engine::Vec3 collectAt = collect->localPosition();
  moveSoOver(*collect, *collect, tutorial::kDuckSteps[4]);
  // The upgrade button takes the collect button's old place, out of the spotlight.
  if (upgrade != nullptr) upgrade->setLocalPosition(collectAt);
  guided(guide, collect);
}

void placeBookButtons(TutorialScene& tutorial, TouchGuide& guide) {
  engine::Scene& scene = *tutorial.farm->scene;
  engine::GameObject* page = findNamed(scene, "newDuckPage");
  engine::GameObject* window = page != nullptr ? findNamedIn(*page, "window") : nullptr;
  if (window != nullptr) {
    engine::GameObject* toBook = findNamedIn(*window, "collectiongo");
    // The new kind's page sends the player on to the book: its book button takes the plain
    // confirm's place at the bottom, and the page, a little smaller, stands so that button
    // shows under its step's spot (the page itself pops in at full size of its frame).
    engine::GameObject* ok = findNamedIn(*window, "ok");
    engine::GameObject& frame = engine::createWidget(*page, "tutorialFrame", {0, 0});
    frame.setLocalScale({kNewKindPageScale, kNewKindPageScale, 1});
    window->setParent(&frame);
    if (toBook != nullptr && ok != nullptr) {
      toBook->setLocalPosition(ok->localPosition());
      ok->setActive(false);
    }
    if (toBook != nullptr) {
      moveSoOver(frame, *toBook, tutorial::kEggSteps[3]);
      auto* go = toBook->getComponent<collectiongo>();
      auto* button = toBook->getComponent<engine::Button>();
      if (go != nullptr && button != nullptr) {
        button->clearActions();
        button->addAction([go] { go->tutorialGo(); });
      }
      guided(guide, toBook);
    }
  }
  // The book opens on the kind just hatched; its big picture stays fully shown whatever the
  // book's fades make of it.
  if (engine::GameObject* book = findNamed(scene, "collectionX")) {
    engine::GameObject* bookWindow = book->parent();
    engine::GameObject* main = bookWindow != nullptr ? findNamedIn(*bookWindow, "main") : nullptr;
    auto* picture = main != nullptr ? main->getComponent<engine::Image>() : nullptr;
    if (picture != nullptr) main->addComponent<TutorialCollectMainImage>().main = picture;
  }
  if (engine::GameObject* close = findNamed(scene, "collectionX")) {
    moveSoOver(*close, *close, tutorial::kEggSteps[4]);
    guided(guide, close);
  }
}

void placeEditButtons(TutorialScene& tutorial, TouchGuide& guide) {
  engine::Scene& scene = *tutorial.farm->scene;
  if (engine::GameObject* edit = findNamed(scene, "editButton")) {
    moveSoOver(*edit, *edit, tutorial::kDecorSteps[0]);
    auto* button = edit->getComponent<engine::Button>();
    objectDrag* mode = tutorial.farm->editMode;
    if (button != nullptr && mode != nullptr) {
      // The tutorial's way into edit mode: it shows the first island outline only.
      button->clearActions();
      button->addAction([mode] { mode->tutorialRayClick(); });
    }
    guided(guide, edit);
  }
  // The book's own corner button would sit under the moved edit button; the tutorial opens the
  // book from the new kind's page instead.
  if (engine::GameObject* bookButton = findNamed(scene, "collectionGo")) bookButton->setActive(false);
  if (engine::GameObject* end = findNamed(scene, "endbutton")) {
    moveSoOver(*end, *end, tutorial::kDecorSteps[4]);
    guided(guide, end);
  }
}

}  // namespace

engine::GameObject* findNamedIn(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::GameObject* child : root.children())
    if (engine::GameObject* found = findNamedIn(*child, name)) return found;
  return nullptr;
}

engine::GameObject* findNamed(engine::Scene& scene, std::string_view name) {
  for (engine::GameObject* root : scene.roots())
    if (engine::GameObject* found = findNamedIn(*root, name)) return found;
  return nullptr;
}

void placeGuidedControls(TutorialScene& tutorial) {
  engine::Scene& scene = *tutorial.farm->scene;
  engine::GameObject& holder = scene.createObject("touchTarget");
  TouchGuide& guide = holder.addComponent<TouchGuide>();
  tutorial.guide = &guide;
  placeToolAndQuickBar(tutorial, guide);
  placeMillPage(tutorial, guide);
  placeDuckPanel(tutorial, guide);
  placeHousePage(tutorial, guide);
  placeBookButtons(tutorial, guide);
  placeEditButtons(tutorial, guide);
}

}  // namespace game
