/*
 * Builds a demonstration scene: a field with bobbing ducks seen through a camera, and a canvas
 * with a button, a label and a gauge. One counter component ties the two halves together. The
 * field builder hands it the ducks and the canvas builder hands it the label and gauge, after
 * which a button press updates them all. Camera movement and bobbing run on their own in each
 * update and share nothing with the counter.
 */
#include "app/showcase_scene.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/input.hpp"
#include "engine/loop/game.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/view/camera.hpp"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Bobs its object up and down so a still screenshot and a live window both show the frames move.
class Bobbing : public engine::Component {
 public:
  Bobbing(float height, float speed, float phase) : height_(height), speed_(speed), phase_(phase) {}
  // The object has to be in its place before this runs. Each update sets the position from this
  // home instead of adding to the last one, so no drift builds up.
  void start() override { home_ = gameObject().localPosition(); }
  void update(float dt) override {
    elapsed_ += dt;
    // The absolute value turns both halves of the sine wave into hops, so the object never sinks
    // below home. At speed 3 a hop lasts pi / 3, about 1.05 seconds.
    const float lift = height_ * std::abs(std::sin(elapsed_ * speed_ + phase_));
    gameObject().setLocalPosition({home_.x, home_.y + lift, home_.z});
  }

 private:
  float height_, speed_, phase_;
  float elapsed_ = 0;
  Vec3 home_{};
};

// One finger pans the field, two fingers (or the mouse wheel) zoom it, within a small box.
class FieldLook : public engine::Component {
 public:
  // Must be set before the first update with a touch, as both gestures use it unchecked.
  engine::Camera* camera = nullptr;

  void update(float dt) override {
    (void)dt;
    const engine::Input& input = game().input();
    // Exactly two touches zoom and exactly one pans; with three or more the view stays still.
    if (input.touchCount() == 2) {
      zoom(*input.touch(0), *input.touch(1));
    } else if (input.touchCount() == 1) {
      pan(*input.touch(0), input);
    }
  }

 private:
  void zoom(const engine::Touch& a, const engine::Touch& b) {
    const float now = (a.position - b.position).length();
    // Taking each finger's movement back off its position gives the distance of the frame before,
    // so no state is kept between frames.
    const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).length();
    // Fingers less than a pixel apart would make the ratio below explode or divide by zero.
    if (now < 1 || before < 1) return;
    // Spreading the fingers from 200 to 400 pixels turns a size of 5 into 5 * 200 / 400 = 2.5,
    // which shows less of the world and so magnifies it. The clamp stops the zoom at 2.5 and 8.
    camera->orthographicSize = std::clamp(camera->orthographicSize * before / now, 2.5f, 8.0f);
  }

  void pan(const engine::Touch& touch, const engine::Input& input) {
    // A touch that belongs to the UI, such as one on the button, must not drag the field along.
    if (touch.phase != engine::TouchPhase::Moved || input.ownedByUi(touch.fingerId)) return;
    // Scaling by the current view keeps the field under the finger at any zoom: 10 units over 1000
    // pixels is 0.01 per pixel. The lower bound of 1 guards against a viewport without height.
    const float worldPerPixel = camera->viewHeight() / std::max(1.0f, camera->viewportPixels().h);
    GameObject& eye = camera->gameObject();
    const Vec3 at = eye.localPosition();
    // The camera moves against the finger, so the field appears to follow it: at 0.01 units per
    // pixel, 50 pixels to the right move the camera 0.5 to the left.
    eye.setLocalPosition({std::clamp(at.x - touch.deltaPosition.x * worldPerPixel, -4.0f, 4.0f),
                          std::clamp(at.y - touch.deltaPosition.y * worldPerPixel, -2.0f, 2.0f), at.z});
  }
};

// Counts the button's presses into a label and a gauge.
class GreetingCounter : public engine::Component {
 public:
  // The label, gauge and ducks belong to other objects of the scene and are filled in by the
  // builders; the first two must be set before a greeting.
  engine::Text* label = nullptr;
  engine::Image* gauge = nullptr;
  std::vector<engine::SpriteRenderer*> ducks;

  void start() override { game().music().play("music_farm"); }

  void greet() {
    ++count_;
    label->setText(fmt::format("오리들이 {0}번 인사했어요!", count_));
    // The gauge cycles in fives: press 1 shows 0.2, press 4 shows 0.8, and press 5 returns it to
    // empty.
    gauge->fillAmount = std::fmod(static_cast<float>(count_), 5.0f) / 5.0f;
    // Every duck turns round, so a press shows on the field too.
    for (engine::SpriteRenderer* duck : ducks) duck->flipX = !duck->flipX;
    game().backend().playSound("click");
  }

 private:
  int count_ = 0;
};

bool pictureExists(const std::string& artDir, const std::string& name) {
  std::error_code error;
  // The overload with an error code reports an unreadable path as false instead of throwing, so
  // the caller falls back to a rectangle.
  return std::filesystem::is_regular_file(artDir + "/" + name + ".svg", error);
}

// A sprite of `picture` when the art is there, otherwise a plain rectangle in `fallback`.
engine::SpriteRenderer& addSprite(engine::Scene& scene, const std::string& artDir, const std::string& name,
                                  const std::string& picture, Vec2 size, Vec3 position, Color fallback, int order) {
  GameObject& object = scene.createObject(name);
  object.setLocalPosition(position);
  const bool drawn = pictureExists(artDir, picture);
  auto& sprite = object.addComponent<engine::SpriteRenderer>(drawn ? picture : std::string(), size);
  // The colour is set only for the rectangle; a picture keeps the sprite's default colour.
  if (!drawn) sprite.color = fallback;
  sprite.sortingOrder = order;
  return sprite;
}

void buildField(engine::Scene& scene, const std::string& artDir, GreetingCounter& counter) {
  GameObject& cameraObject = scene.createObject("Main Camera");
  cameraObject.setLocalPosition({0, 0, -10});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  // The starting size and position lie inside the limits of FieldLook, so the first gesture does
  // not make the view jump.
  camera.orthographicSize = 5;
  camera.background = {0.55f, 0.80f, 0.93f, 1};
  cameraObject.addComponent<FieldLook>().camera = &camera;

  addSprite(scene, artDir, "meadow", "", {19, 4.8f}, {0, -2.9f, 0}, {0.42f, 0.74f, 0.42f, 1}, 0);
  addSprite(scene, artDir, "path", "", {19, 0.35f}, {0, -0.6f, 0}, {0.82f, 0.72f, 0.5f, 1}, 1);
  // A tilted pond shows that rotation reaches the screen.
  addSprite(scene, artDir, "pond", "", {3.2f, 1.1f}, {5.6f, -3.9f, 0}, {0.38f, 0.63f, 0.9f, 1}, 2).gameObject()
      .setLocalEulerAngles({0, 0, 8});

  struct Placement {
    const char* picture;
    float x, y, size;
    bool flipped;
  };
  const Placement placements[] = {
      {"ducks/duck01_grown", -4.6f, -1.6f, 2.4f, false},
      {"ducks/duck05_grown", -1.6f, -1.9f, 2.6f, true},
      {"ducks/duck02_chick", 1.2f, -1.5f, 1.6f, false},
      {"ducks/duck13_grown", 4.2f, -1.7f, 2.4f, true},
  };
  // Ducks start above the scenery's orders 0 to 2, and each gets the next number, so overlapping
  // ducks have a fixed drawing order.
  int order = 10;
  float phase = 0;
  for (const Placement& placement : placements) {
    auto& duck = addSprite(scene, artDir, placement.picture, placement.picture, {placement.size, placement.size},
                           {placement.x, placement.y, 0}, {1.0f, 0.86f, 0.25f, 1}, order++);
    duck.flipX = placement.flipped;
    duck.gameObject().addComponent<Bobbing>(0.25f, 3.0f, phase);
    // At speed 3 a phase step of 0.9 puts each duck 0.3 seconds ahead of the one before, so they
    // do not hop in unison.
    phase += 0.9f;
    counter.ducks.push_back(&duck);
  }
}

void buildCanvas(engine::Scene& scene, GreetingCounter& counter) {
  GameObject& canvas = engine::createCanvas(scene, "Canvas");

  GameObject& banner = engine::createWidget(canvas, "Banner", {1700, 220}, {0, 520});
  banner.addComponent<engine::Panel>().color = {1, 1, 1, 0.85f};
  GameObject& title = engine::createWidget(banner, "Title", {1650, 200});
  auto& titleText = title.addComponent<engine::Text>("오리섬에 오신 것을 환영해요!", 110);
  titleText.color = {0.25f, 0.18f, 0.1f, 1};

  GameObject& labelObject = engine::createWidget(canvas, "Greeting", {1400, 110}, {0, 300});
  auto& label = labelObject.addComponent<engine::Text>("버튼을 눌러 오리들에게 인사해 보세요.", 64);
  label.color = {0.1f, 0.2f, 0.35f, 1};

  GameObject& gaugeBack = engine::createWidget(canvas, "GaugeBack", {820, 60}, {0, 190});
  gaugeBack.addComponent<engine::Panel>().color = {0.2f, 0.2f, 0.25f, 0.6f};
  // The fill is 20 units narrower and 16 lower than its back, which leaves a rim of the back
  // visible.
  GameObject& gaugeFill = engine::createWidget(gaugeBack, "GaugeFill", {800, 44});
  auto& gauge = gaugeFill.addComponent<engine::Image>();
  gauge.color = {0.98f, 0.72f, 0.2f, 1};
  gauge.fillAmount = 0;
  // The gauge is only a display, so it is kept from being a target for touches.
  gauge.raycastTarget = false;

  GameObject& buttonObject = engine::createWidget(canvas, "GreetButton", {560, 170}, {0, -560});
  buttonObject.addComponent<engine::Panel>().color = {0.96f, 0.56f, 0.2f, 1};
  auto& button = buttonObject.addComponent<engine::Button>();
  GameObject& buttonLabel = engine::createWidget(buttonObject, "Label", {540, 150});
  auto& buttonText = buttonLabel.addComponent<engine::Text>("인사하기", 80);
  buttonText.color = {1, 1, 1, 1};

  counter.label = &label;
  counter.gauge = &gauge;
  // The counter is captured by reference, so it must live as long as the button can be pressed;
  // both belong to the same scene.
  button.addAction([&counter] { counter.greet(); });
}

}  // namespace

void buildShowcaseScene(engine::Scene& scene, const std::string& artDir) {
  // Stays in scope until the function returns, so it spans the creation of every object below.
  engine::Scene::BuildBatch batch(scene);
  GameObject& host = scene.createObject("Showcase");
  // Made before the field and the canvas because both builders store pointers in it.
  auto& counter = host.addComponent<GreetingCounter>();
  buildField(scene, artDir, counter);
  buildCanvas(scene, counter);
}

}  // namespace app
