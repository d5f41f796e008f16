#pragma once
// Edit mode: the player picks up a placed object (a decoration, big item, tree, road piece,
// building, the shop, the storage box or a duck), steps it across the lattice by dragging,
// turns it, and puts it down where its footprint is free, or takes it back into the inventory.
// While it is on, the tap dispatcher is closed (gate 3), the ducks stand still and the outline
// of the placeable field is shown; a banner and a tinted frame say so, with a button to leave.
//
// Touches are read in the fixed step, each frame's exactly once (see touch_latch.hpp).
#include <array>
#include <cstdint>

#include "common/tap_time.hpp"
#include "common/tap_targets.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "field/pinch_zoom.hpp"
#include "touch/edit/touch_latch.hpp"

namespace engine {
class Camera;
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class Inven_director;
class jsonfielddata;
class rayCamera;

class objectDrag : public engine::Component, public EditModeEntry {
 public:
  static constexpr engine::Vec3 kUp{0.91503f, 0.65217f, 0};
  static constexpr engine::Vec3 kDown{-0.91503f, -0.65217f, 0};
  static constexpr engine::Vec3 kLeft{-0.95797f, 0.60617f, 0};
  static constexpr engine::Vec3 kRight{0.95797f, -0.60617f, 0};
  static constexpr float kHeldDepth = -3;
  static constexpr float kTapSeconds = taptime::kTapSeconds;
  static constexpr float kEndDelay = 0.1f;
  static constexpr float kControlsDrop = 1.3f;     // the hold controls float under the object
  static constexpr float kControlsSpread = 330;    // and spread to its sides (canvas units)
  static constexpr float kHintBelow = 110;         // the hint under them (canvas units)
  static constexpr engine::Vec2 kControlsRoom{1100, 600};  // kept this far from the middle
  static constexpr engine::Vec3 kHouseHome{1.04385f, -3.12285f, -3};
  static constexpr engine::Vec3 kWindmillHome{3.91776f, -4.94136f, -3};
  static constexpr engine::Vec3 kShopHome{6.791671f, -6.759871f, -3};

  Inven_director* invenDir = nullptr;
  engine::GameObject* drag = nullptr;       // the camera drag controller's object
  engine::Ref<engine::GameObject> obj;      // held, or held last
  engine::GameObject* slotUI = nullptr;     // the quick bar
  engine::GameObject* duckui = nullptr;     // the normal play controls
  engine::GameObject* endbutton = nullptr;
  engine::GameObject* dragUI = nullptr;     // hold controls: 1-4 around the object, 5 the notice
  game::rayCamera* rayCamera = nullptr;
  engine::GameObject* slotSelect = nullptr; // the quick bar's selection frame
  engine::GameObject* invenFull = nullptr;  // the inventory-full page
  engine::GameObject* house = nullptr;
  engine::GameObject* windmill = nullptr;
  engine::GameObject* shop = nullptr;
  engine::Vec3 up = kUp, down = kDown, left = kLeft, right = kRight;
  std::int32_t x = 100;                     // drag distance of one step, in pixels
  float vertical = 0;
  float horizon = 0;
  PinchZoom pinch;                          // `m_fOldToucDis`, `m_fFieldOfView`
  std::array<engine::GameObject*, 5> level{};  // outlines of island levels 1 to 5
  jsonfielddata* fieldData = nullptr;
  engine::Vec2 startpos{};
  engine::Vec3 mousepos{};
  engine::Vec3 rotation{0, 180, 0};
  bool dragbool = false;  // an object is held
  bool raybool = false;   // browsing: taps pick objects up
  engine::Camera* cam = nullptr;
  engine::GameObject* ducklist = nullptr;
  engine::Sound* normalAudio = nullptr;
  engine::Sound* audio1 = nullptr;  // back into the inventory
  engine::Sound* audio2 = nullptr;  // turned
  engine::Sound* audio3 = nullptr;  // put down
  float touchTimer = 0;

  // Our own: what shows that edit mode is on (a banner and a tinted frame), for as long as it
  // is, holding or not.
  engine::GameObject* editBanner = nullptr;

  void start() override;
  void fixedUpdate() override;
  void update(float dt) override;

  void rayClick() override;
  void tutorialRayClick();
  void rayHit(engine::GameObject& hit) override;
  void checkClick();
  void ratationClick();
  void inventoryClick();
  void invokeEndClick();
  void endclick();
  void invokeReturnBuilding();
  void returnBuilding();
  void duckmovedef(bool tf);
  void layernum();

  // Our own.
  bool editing() const { return editing_; }
  bool holding() const { return dragbool && obj.get() != nullptr; }
  // Whether the held object may be put down right now.
  bool heldSpotFree() const;

 private:
  // Entering edit mode, by the edit button or by the tutorial.
  void enterEditMode(bool tutorial);
  void readFrame(const TouchFrame& frame);
  void ray(const TouchFrame& frame);
  void tapAt(engine::Vec2 screen);
  void placeChosen(engine::GameObject& tile);
  void dragmove(const TouchFrame& frame);
  void stepBy(engine::Vec3 v);
  void zoomInOutCamera(const TouchFrame& frame);
  void letGo();
  void setPickCollidersEnabled(engine::GameObject& held, bool on);
  void judgeField();
  void showOutline(bool shown, bool firstLevelOnly);
  void placeHoldControls();
  void setShown(engine::GameObject* object, bool shown);

  TouchLatch latch_;
  double lastLatchTime_ = 0;
  bool editing_ = false;
  bool outlineFirstOnly_ = false;
  bool selectionShown_ = false;
};

}  // namespace game
