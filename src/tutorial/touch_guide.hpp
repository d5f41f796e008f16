#pragma once
// The tutorial's touch target. It stands on the field under the spotlight's hole; a finger put
// down on it makes it look at what lies at its own position and do the farm action that belongs
// to that object, through the field's own dispatcher (till, plant, harvest, pick, hatch, open a
// building or a duck, press a control). Its four guided sequences move it and the spotlight
// step by step and wait for such a tap at each step; after the last step of a sequence a group
// of explanation pages pops up, whose last page starts the next sequence.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/time/sequence.hpp"
#include "tutorial/guide_steps.hpp"

namespace engine {
class Button;
class Camera;
class GameObject;
class Sound;
class Text;
}  // namespace engine

namespace game {

class duckCompose;
class rayCamera;

class TouchGuide : public engine::Component {
 public:
  static constexpr float kMaskOpenSize = 30;   // a hole this big leaves the whole screen open
  static constexpr float kMaskCloseSeconds = 0.5f;
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kWetBottomDepth = -2.0f;
  static constexpr float kEggDepth = -3.0f;
  static constexpr float kHatchDepth = -4.0f;
  static constexpr int kWetBottomOrder = 110;
  // A laid tutorial egg is ready within the pause that follows laying it.
  static constexpr float kTutorialEggSeconds = 2.5f;

  rayCamera* RayCamera = nullptr;          // the scene's dispatcher, whose actions are reused
  std::int32_t Playeritem = 0;             // the chosen category at the last tap
  engine::PrefabPtr farmBottom;            // watered ground
  engine::GameObject* duckUI = nullptr;    // the duck panel, put away during the duck sequence
  engine::Sound* farmAudio = nullptr;
  engine::Sound* normalAudio = nullptr;
  engine::Sound* goodSound = nullptr;
  engine::GameObject* mask = nullptr;      // the spotlight
  engine::GameObject* uiLockImage = nullptr;
  duckCompose* DuckCompose = nullptr;
  std::array<engine::GameObject*, 4> guideArray{};
  engine::GameObject* house = nullptr;     // put away at the end of the duck sequence
  bool isClick = false;
  engine::Vec3 itemPosition{};

  // Our own wiring: the field camera (where a finger lands on the field) and the controls the
  // steps point at, which answer at the touch target like field objects tagged "button".
  engine::Camera* camera = nullptr;
  std::vector<engine::Button*> guideButtons;

  // A line that says in words what the spotlight asks for: the spotlight alone leaves a
  // first-time player guessing. It stands at the top of the screen, or at the bottom when the
  // spot is in the upper half, so it never covers the spot.
  engine::GameObject* hintBanner = nullptr;
  engine::Text* hintLine = nullptr;
  engine::Vec2 hintTopPlace{};     // canvas positions of the banner
  engine::Vec2 hintBottomPlace{};
  std::array<std::vector<std::string>, 4> stepHints;  // per sequence, per step

  void onEnable() override;
  void update(float dt) override;

  // A finger put down on the touch target.
  void pointerDown();

  void startGuide1();
  void startGuide2();
  void startGuide3();
  void startGuide4();

  void guide1(engine::Vec3 pointPos);
  void maskPoint(engine::Vec3 maskPos, engine::Vec2 maskSize);
  void guideOn(engine::GameObject* guide);

  // Whether a step is waiting for its tap (a finger elsewhere in the game does nothing here).
  bool waitingForTap() const { return waiting_; }
  // The sequence running (0 to 3), or -1 between sequences.
  int runningSequence() const { return running_; }
  // The step of the running sequence (0 on), -1 between sequences.
  int runningStep() const { return step_; }
  // Whether a field point lies on the touch target: inside the spotlight's hole around it.
  bool covers(engine::Vec2 fieldPoint) const;

 private:
  engine::Sequence runSequence(int n);
  void beginStep(const tutorial::GuideStep& step);
  void showHint(int sequence, std::size_t step);
  void hideHint();
  void endSequence(int n);
  engine::GameObject* hitAtTarget();
  engine::GameObject* controlAt(engine::Vec2 fieldPoint) const;
  void actOn(engine::GameObject& hit);
  void tapGround();
  void layEgg();
  void tapWetBottom(engine::GameObject& hit);
  void tapHatch(engine::GameObject& hit);
  void tapControl(engine::GameObject& hit);
  void tapBuilding(engine::GameObject& hit);
  void tapDuck(engine::GameObject& hit);
  void startSequence(int n);

  bool onControl_ = false;  // the waiting step's spot belongs to a control
  bool started_ = false;
  bool waiting_ = false;
  int running_ = -1;
  int step_ = -1;
  engine::Vec2 catchSize_{2.5f, 2.5f};
};

}  // namespace game
