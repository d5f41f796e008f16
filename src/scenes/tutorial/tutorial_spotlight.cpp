// The lock over the user interface while a sequence runs, and the spotlight above it.
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "common/page_parts.hpp"
#include "engine/ui/graphic.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/tutorial/tutorial_parts.hpp"
#include "scenes/tutorial/tutorial_scene.hpp"
#include "tutorial/guide_steps.hpp"
#include "tutorial/touch_guide.hpp"

namespace game {
namespace {

constexpr int kLockOrder = 30;
constexpr int kSpotlightOrder = 31;
constexpr int kHintOrder = 35;  // over the spotlight's shade, under the page groups
constexpr engine::Vec2 kHintSize{1560, 120};
constexpr float kHintFontSize = 54;
// Under the wallet at the top; above the quick bar at the bottom.
constexpr engine::Vec2 kHintTop{120, 470};
constexpr engine::Vec2 kHintBottom{0, -340};
constexpr engine::Color kSpotlightShade{0, 0, 0, 0.62f};

}  // namespace

CanvasPoint canvasOfField(float x, float y) {
  return {(x - kTutorialCameraCentre.x) * kCanvasPerFieldUnit,
          (y - kTutorialCameraCentre.y) * kCanvasPerFieldUnit};
}

void buildSpotlight(TutorialScene& tutorial) {
  engine::Scene& scene = *tutorial.farm->scene;
  engine::GameObject& lockCanvas = engine::createCanvas(scene, "LockCanvas", kLockOrder);
  engine::GameObject& lock = engine::createWidget(lockCanvas, "uiLockImage",
                                                  {engine::kCanvasWidth, engine::kCanvasHeight});
  lock.addComponent<engine::Image>().color = {0, 0, 0, 0};  // unseen; it only takes the touches
  tutorial.uiLock = &lock;

  // The holder's origin is where spotlight coordinates (0, 0) fall: the field point
  // -kSpotlightShift, at one canvas-per-field unit scale, so a centre from the tables shows on
  // the field point it names minus the shift.
  engine::GameObject& spotCanvas = engine::createCanvas(scene, "SpotlightCanvas", kSpotlightOrder);
  engine::GameObject& holder = engine::createWidget(spotCanvas, "spotlightHolder", {1, 1});
  const CanvasPoint origin = canvasOfField(-tutorial::kSpotlightShift.x, -tutorial::kSpotlightShift.y);
  holder.setLocalPosition({origin.x, origin.y, 0});
  holder.setLocalScale({kCanvasPerFieldUnit, kCanvasPerFieldUnit, 1});
  engine::GameObject& mask = engine::createWidget(holder, "mask",
                                                  {TouchGuide::kMaskOpenSize, TouchGuide::kMaskOpenSize});
  auto& cover = mask.addComponent<engine::SpotlightCover>();
  cover.color = kSpotlightShade;
  cover.roundHole = true;
  tutorial.spotlightHolder = &holder;
  tutorial.mask = &mask;
  buildHintBanner(tutorial);
}

void buildHintBanner(TutorialScene& tutorial) {
  engine::Scene& scene = *tutorial.farm->scene;
  engine::GameObject& canvas = engine::createCanvas(scene, "HintCanvas", kHintOrder);
  engine::GameObject& banner = engine::createWidget(canvas, "hintBanner", kHintSize, kHintTop);
  // It only speaks: a finger on it goes on to the lock or the spot below.
  pageparts::addPicture(banner, "back", "ui/panel", kHintSize, {0, 0}).raycastTarget = false;
  engine::Text& line = pageparts::addText(banner, "hintLine", "", kHintFontSize,
                                          {kHintSize.x - 80, kHintSize.y - 20}, {0, 0});
  line.raycastTarget = false;
  banner.setActive(false);
  tutorial.hintBanner = &banner;
  tutorial.hintLine = &line;
  tutorial.hintTop = kHintTop;
  tutorial.hintBottom = kHintBottom;
}

}  // namespace game
