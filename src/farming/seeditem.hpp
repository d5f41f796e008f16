#pragma once
// A planted crop. It counts its growing time down each frame, swaps its first picture for the
// second part-way, and ripens when the time runs out: then it is tagged "cropitem", fixes how
// many extra units its harvest gives and stops changing. While it grows, a tap opens the shared
// crop timer panel over it and, while that panel shows this crop, the crop writes its time there.
//
// `croptimedata` and `time` are what the field records keep: the elapsed growing time is
// croptimedata − time, and a restored crop gets its time back by subtracting from the full time
// the set-up gives it.
#include <array>
#include <cstdint>

#include "common/tap_targets.hpp"
#include "engine/scene/component.hpp"
#include "farming/time_split.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class HarvestFeedback;

class seeditem : public engine::Component, public CropTap {
 public:
  // Growth classes 1, 2, 3: growing seconds at planting, the remaining time below which the
  // second picture shows, and the full growing seconds.
  struct GrowthClass {
    float time;
    float time2;
    std::int32_t croptimedata;
  };
  static constexpr std::array<GrowthClass, 3> kGrowthClasses{{
      {30, 10, 30},
      {3600, 1000, 3600},
      {21600, 13000, 21600},
  }};

  std::int32_t itemcode = 0;           // the produce it yields (11..16)
  std::int32_t Playeritem = 0;         // category of a new produce stack
  std::int32_t randomnum = 0;          // extra units of the harvest, drawn when it ripens
  std::int32_t randomnum1 = 0;         // lower bound, inclusive
  std::int32_t randomnum2 = 0;         // upper bound, exclusive
  engine::GameObject* UI = nullptr;    // the shared crop timer panel (carries a cropUI)
  engine::GameObject* crop = nullptr;  // the produce's icon object, handed to the inventory
  std::int32_t croptime = 0;           // growth class 1, 2 or 3
  std::int32_t croptimedata = 0;       // full growing seconds
  float time = 0;                      // remaining growing seconds
  float time2 = 0;                     // the second picture shows below this
  engine::GameObject* crop1 = nullptr; // first picture
  engine::GameObject* crop2 = nullptr; // second picture, also the ripe one
  engine::SpriteRenderer* renderer = nullptr;
  std::int32_t layernumber = 0;
  std::int32_t childNum = 0;           // child pictures drawn at the crop's own order
  std::int32_t hour = 0, minute = 0, second = 0;
  bool UIbool = false;                 // the timer panel shows this crop's time
  bool farmbool = false;               // still growing
  engine::GameObject* drag = nullptr;  // the camera drag controller

  // Our own wiring: the harvest's sound and burst, and the notice when the inventory is full.
  HarvestFeedback* feedback = nullptr;

  // The set-up, as the crop object is made (before a restore adjusts `time`).
  void awake() override;
  void update(float dt) override;

  void Farmwork(float dt);
  void UItime();
  void layernum();
  void UItrue() override;
  void timecheck();
  void DestroyseedItem();

  // What the dispatcher reads and calls.
  void setUIbool(bool shown) override { UIbool = shown; }
  std::int32_t producecode() const override { return itemcode; }
  std::int32_t producecategory() const override { return Playeritem; }
  std::int32_t extraunits() const override { return randomnum; }
  engine::GameObject* produceicon() const override { return crop; }
  void harvested() override;
  void harvestRefused() override;

  bool ripe() const { return !farmbool; }

 private:
  void ripen();
  TimeLabelBuffer label_{};
};

// The part of the panel's placing that belongs to crops: panel parts 1 and 2 this far above the
// crop, the label a little higher.
inline constexpr float kCropPanelLift = 1.3f;
inline constexpr float kCropLabelLift = 1.4f;
inline constexpr float kPanelDepth = -9.0f;

}  // namespace game
