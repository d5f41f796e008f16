// The tutorial's explanation pages (four groups, one after each sequence), the skip control, the
// black mask of its end, and the touch target's remaining wiring.
#include <cstddef>
#include <string>
#include <vector>

#include "common/page_parts.hpp"
#include "ducks/compose/duck_compose.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "scenes/scene_widgets.hpp"
#include "scenes/tutorial/tutorial_parts.hpp"
#include "scenes/tutorial/tutorial_scene.hpp"
#include "touch/ray_camera.hpp"
#include "tutorial/guide_check_button.hpp"
#include "tutorial/touch_guide.hpp"

namespace game {
namespace {

// Canvases with a higher order lie on top: these pages at 40 cover the hint banner (35), the
// spotlight (31) and the lock (30). The skip control at 45 stays reachable over the pages, and the
// black mask at 50 covers them all, so keep the three in this order.
constexpr int kPageOrder = 40;
constexpr int kSkipOrder = 45;
constexpr int kBlackMaskOrder = 50;
constexpr engine::Vec2 kPageSize{1500, 900};
constexpr engine::Vec2 kPictureSize{340, 340};
constexpr engine::Vec2 kButtonSize{440, 140};
constexpr engine::Vec2 kFarmButtonSize{560, 140};  // its label is the longest
constexpr engine::Vec2 kSkipSize{300, 110};
constexpr engine::Vec2 kSkipPlace{-1090, 470};  // under the wallet, clear of every spot

// What a page's button leads to. The last page of group 3 gets Farm, the last page of the other
// groups gets NextSequence, and the pages before the last get Next.
enum class PageEnd { Next, NextSequence, Farm };

// What the pages of one group share while they are built. It is a local of buildGroup, so nothing
// may keep a pointer to it; wireButton copies the pointers out instead.
struct PageBuild {
  const GameContent* content;
  engine::GameObject* group;
  TutorialScene* tutorial;
  engine::Sound* click;
};

// Copies the guide, lock and mask pointers as they stand now, so the tutorial's fields must be
// filled before its pages are built; a field set later would not reach the button.
void wireButton(GuideCheckButton& check, const PageBuild& build, int index, PageEnd end,
                int groupIndex, engine::Button& button) {
  check.parentGuide = build.group;
  check.touchGuide = build.tutorial->guide;
  check.uiLockPage = build.tutorial->uiLock;
  check.blackMask = build.tutorial->blackMask;
  check.nownum = index;
  check.normalSound = build.click;
  // The handlers capture this pointer by value because they run long after the function has
  // returned. The check sits on the button's own object, so the two go away together.
  GuideCheckButton* owner = &check;
  if (end == PageEnd::Next) {
    button.addAction([owner] { owner->guideCheck(); });
  } else if (end == PageEnd::Farm) {
    button.addAction([owner] { owner->loadNormalScene(); });
  } else if (groupIndex == 0) {
    button.addAction([owner] { owner->lastGuideCheck1(); });
  } else if (groupIndex == 1) {
    button.addAction([owner] { owner->lastGuideCheck2(); });
  } else {
    // Only group 2 comes here: groups 0 and 1 are taken above, and the last page of group 3 has
    // Farm as its end. A fifth group would land here too and need a branch of its own.
    button.addAction([owner] { owner->lastGuideCheck3(); });
  }
}

// The button's visible words. With no default case a compiler can warn about a new PageEnd without
// a label; the empty text after the switch is for values outside the enum.
const char* labelOf(PageEnd end) {
  switch (end) {
    case PageEnd::Next: return "다음";
    case PageEnd::NextSequence: return "계속하기";
    case PageEnd::Farm: return "농장으로 가기";
  }
  return "";
}

const char* nameOf(PageEnd end) {
  switch (end) {
    case PageEnd::Next: return "next";
    case PageEnd::NextSequence: return "continue";
    case PageEnd::Farm: return "toFarm";
  }
  return "";
}

// Index counts from 0 within the group, while the player reads it from 1: index 0 of 3 pages shows
// "1 / 3".
void buildPage(const PageBuild& build, const catalog::GuidePage& from, int index, PageEnd end,
               int groupIndex, int pageCount) {
  engine::GameObject& page =
      engine::createWidget(*build.group, "page" + std::to_string(index), kPageSize);
  addPicture(page, *build.content, "ui/panel", palette::cream);
  engine::GameObject& picture = engine::createWidget(page, "picture", kPictureSize, {0, 210});
  addPicture(picture, *build.content, from.picture, palette::duckYellow).raycastTarget = false;
  pageparts::addText(page, "text", from.text, 62, {1380, 220}, {0, -80});
  // Measured from the page's middle: 1500 / 2 - 140 = 610 across and 900 / 2 - 70 = 380 up, which
  // puts the count near the top right corner and follows a change of kPageSize.
  pageparts::addText(page, "count", std::to_string(index + 1) + " / " + std::to_string(pageCount),
                     40, {200, 60}, {kPageSize.x / 2 - 140, kPageSize.y / 2 - 70});
  engine::Button& button =
      addButton(page, *build.content, nameOf(end), labelOf(end),
                end == PageEnd::Farm ? kFarmButtonSize : kButtonSize, {0, -320});
  wireButton(button.gameObject().addComponent<GuideCheckButton>(), build, index, end, groupIndex, button);
  // Only the first page starts visible, so a group that is switched on opens on it; the others
  // wait for a button.
  page.setActive(index == 0);
}

// Builds one full-canvas group with its pages from the content and leaves it hidden. The group
// index chooses both the texts and the handler of the last button. A group without pages in the
// content becomes a bare dim cover with no button on it.
engine::GameObject& buildGroup(TutorialScene& tutorial, engine::GameObject& canvas,
                               engine::Sound& click, int groupIndex) {
  const GameContent& content = *tutorial.farm->content;
  engine::GameObject& group = engine::createWidget(canvas, "guide" + std::to_string(groupIndex),
                                                   {engine::kCanvasWidth, engine::kCanvasHeight});
  // It dims the farm behind the pages and keeps a finger between two pages from reaching it.
  group.addComponent<engine::Image>().color = palette::dim;
  const auto& pages = content.tutorial.groups[static_cast<std::size_t>(groupIndex)];
  const PageBuild build{&content, &group, &tutorial, &click};
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    // With two pages, page 0 gets Next; page 1 gets Farm in group 3 and NextSequence in groups 0
    // to 2. A group of one page goes straight to its closing button.
    const PageEnd end = !last ? PageEnd::Next : groupIndex == 3 ? PageEnd::Farm : PageEnd::NextSequence;
    buildPage(build, pages[static_cast<std::size_t>(i)], i, end, groupIndex, count);
  }
  group.setActive(false);
  return group;
}

// A player who has played before (a reinstall, a second device) can leave at any moment: the
// skip ends the tutorial just as its last page does.
engine::Button& buildSkip(TutorialScene& tutorial, engine::Sound& click) {
  engine::Scene& scene = *tutorial.farm->scene;
  engine::GameObject& canvas = engine::createCanvas(scene, "SkipCanvas", kSkipOrder);
  engine::Button& skip = addButton(canvas, *tutorial.farm->content, "skipButton", "건너뛰기", kSkipSize, kSkipPlace);
  auto& check = skip.gameObject().addComponent<GuideCheckButton>();
  // The parent group, the lock and the page number keep their defaults, as this button belongs to
  // no page. loadNormalScene therefore has to work without them.
  check.touchGuide = tutorial.guide;
  check.blackMask = tutorial.blackMask;
  check.normalSound = &click;
  // Capturing by reference is sound here because check refers to the component on the skip's own
  // object, not to a local that ends with this function.
  skip.addAction([&check] { check.loadNormalScene(); });
  return skip;
}

// Hands the touch guide what the earlier steps left in the tutorial. It copies pointers and
// places, so it has to run after the spotlight, the hint banner and all the groups exist.
void wireGuide(TutorialScene& tutorial, engine::GameObject& sounds) {
  TouchGuide& guide = *tutorial.guide;
  FarmScene& farm = *tutorial.farm;
  guide.RayCamera = farm.dispatcher;
  // Without a dispatcher the guide's farmBottom keeps its default.
  if (farm.dispatcher != nullptr) guide.farmBottom = farm.dispatcher->farmBottom;
  guide.camera = farm.camera;
  guide.mask = tutorial.mask;
  guide.uiLockImage = tutorial.uiLock;
  guide.hintBanner = tutorial.hintBanner;
  guide.hintLine = tutorial.hintLine;
  guide.hintTopPlace = tutorial.hintTop;
  guide.hintBottomPlace = tutorial.hintBottom;
  guide.stepHints = farm.content->tutorial.stepHints;
  guide.farmAudio = &sounds.addComponent<engine::Sound>("farm");
  guide.normalAudio = &sounds.addComponent<engine::Sound>("click");
  guide.goodSound = &sounds.addComponent<engine::Sound>("page");
  // The composer is looked up through the whole scene because FarmScene is not asked for it; the
  // first one collected is taken, and with none the guide's pointer is left alone.
  std::vector<duckCompose*> composers;
  for (engine::GameObject* root : farm.scene->roots()) root->getComponentsInChildren<duckCompose>(composers, true);
  if (!composers.empty()) guide.DuckCompose = composers.front();
  // Group numbers and guideArray slots are the same, so guideArray needs room for at least the
  // four groups.
  for (std::size_t i = 0; i < tutorial.groups.size(); ++i) guide.guideArray[i] = tutorial.groups[i];
}

}  // namespace

// The order matters: the black mask comes first because the page buttons and the skip copy its
// pointer, and wireGuide comes last because it reads the finished groups.
void buildGuidePages(TutorialScene& tutorial) {
  engine::Scene& scene = *tutorial.farm->scene;
  engine::GameObject& blackCanvas = engine::createCanvas(scene, "BlackMaskCanvas", kBlackMaskOrder);
  tutorial.blackMask = &addBlackMask(blackCanvas, "blackMask");
  engine::GameObject& sounds = scene.createObject("tutorialSounds");
  auto& click = sounds.addComponent<engine::Sound>("click");
  engine::GameObject& canvas = engine::createCanvas(scene, "GuideCanvas", kPageOrder);
  for (int g = 0; g < static_cast<int>(tutorial.groups.size()); ++g)
    tutorial.groups[static_cast<std::size_t>(g)] = &buildGroup(tutorial, canvas, click, g);
  tutorial.skip = &buildSkip(tutorial, click);
  wireGuide(tutorial, sounds);
}

}  // namespace game
