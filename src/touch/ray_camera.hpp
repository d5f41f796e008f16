#pragma once
// The tap dispatcher on the field camera. Each frame it turns a short one-finger tap on the
// field into one action, chosen by the tag of the object under the finger and, on ground, ducks
// and watered ground, by the category of the chosen inventory item. It also owns the services
// the rest of the farm calls: adding a unit to the inventory (`Additem`), placing or spending
// the chosen item, harvesting crops and trees, counting items towards medals and the two camera
// moves used when a panel about a field object opens.
#include <array>
#include <cstdint>

#include "common/tap_time.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "farming/farming_tool.hpp"
#include "items/inventory_choice.hpp"
#include "items/item_adder.hpp"

namespace engine {
class Camera;
class GameObject;
class Sound;
struct Touch;
}  // namespace engine

namespace game {

struct FarmState;
class EditModeEntry;
class EggHatcher;
class slot;
class slot1_6;

class rayCamera : public engine::Component,
                  public InventoryChoice,
                  public ItemAdder,
                  public FarmingToolChoice {
 public:
  static constexpr std::int32_t kStackCap = 10000;
  static constexpr float kTapSeconds = taptime::kTapSeconds;
  static constexpr float kCameraMoveSeconds = 0.3f;
  static constexpr float kHomeCameraSize = 5.0f;
  // Depths of what the dispatcher puts on the field.
  static constexpr float kWetBottomDepth = -2.0f;
  static constexpr float kPlacedDepth = -3.0f;
  static constexpr float kHatchDepth = -4.0f;
  static constexpr float kCameraDepth = -10.0f;
  static constexpr float kDuckViewShift = 3.0f;  // the camera stops beside a tapped duck
  static constexpr int kWetBottomOrder = 110;
  static constexpr float kIconLift = 24.0f;       // icon copies sit above the slot's count
  // Gate values.
  static constexpr std::int32_t kGateOpen = 0;

  engine::GameObject* chickMedicine = nullptr;  // the chick-potion panel
  engine::GameObject* EggManager = nullptr;     // carries the egg manager
  engine::GameObject* duckFullPage = nullptr;   // shown when the herd is full
  std::int32_t Slot_playeritem = 0;             // category for the next harvest or return
  float MaxDistance = 15;
  engine::Vec3 MousePosition{};
  engine::Camera* Camera = nullptr;
  engine::Ref<engine::GameObject> target;       // last hit, or the icon of the unit being added
  std::int32_t Playeritem = 0;                  // category of the chosen item; 0 = none
  std::int32_t inventoryOn = 0;                 // gate: 0 field open, 1 inventory, 3 edit mode
  std::int32_t Code = 0;                        // item code of a harvest or return
  engine::Vec3 MousePosition2{};                // position of the last hit object
  std::int32_t Choice = 0;                      // index of the chosen inventory slot
  std::int32_t Len = 18;
  std::array<slot*, 18> itembox{};
  std::array<slot1_6*, 6> slotbox{};
  engine::Ref<engine::GameObject> Icon1;        // the icon copy made last
  bool buildingmovecondition = false;
  engine::GameObject* building = nullptr;       // the building in building-move mode
  engine::PrefabPtr farmBottom;                 // watered ground
  engine::GameObject* treeparent = nullptr;
  engine::GameObject* itemparent = nullptr;
  engine::GameObject* cropparent = nullptr;
  engine::GameObject* duckparent = nullptr;     // the field duck collection
  engine::GameObject* medallist2 = nullptr;
  engine::GameObject* medallist3 = nullptr;
  EditModeEntry* Drag = nullptr;                // edit mode
  engine::Sound* farmAudio = nullptr;
  float touchTimer = 0;

  // Our own wiring: the scene's class-wide values (the herd size).
  FarmState* farm = nullptr;

  void start() override;
  void update(float dt) override;

  // Inventory.
  std::int32_t Additem(std::int32_t code, engine::GameObject* icon,
                       std::int32_t playerItem) override;
  void rememberIncoming(std::int32_t code, std::int32_t playerItem,
                        engine::GameObject* icon) override;

  // What the inventory tells the field (its choice, the gate, the slot lists).
  void setChoice(std::int32_t playerItem, std::int32_t slotIndex) override;
  void clearChosenCategory() override;
  std::int32_t chosenCategory() const override { return Playeritem; }
  std::int32_t chosenSlotIndex() const override { return Choice; }
  void setGate(std::int32_t gate) override;
  void attachSlots(std::span<slot* const> slots, std::span<slot1_6* const> quickSlots) override;
  std::span<slot* const> inventorySlots() const override { return itembox; }
  std::span<slot1_6* const> quickSlots() const override { return slotbox; }

  // The farming tool button (the inventory's choice stays as it is).
  void chooseFarmingTool() override { Playeritem = 1; }
  bool farmingToolChosen() const override { return Playeritem == 1; }
  void AdditemIn(slot& box, std::int32_t code, std::int32_t playerItem, engine::GameObject* icon);
  void AdditemInslot(slot1_6& box, std::int32_t code, std::int32_t playerItem,
                     engine::GameObject* icon);
  void inventoryIcon(engine::GameObject* icon, slot& box);
  void slotIcon(engine::GameObject* icon, slot1_6& box);
  void achiveSet(std::int32_t code, std::int32_t itemNum);

  // The chosen item; each returns the placed object (null when nothing was placed).
  engine::GameObject* itemdef(engine::Vec3 mousepos);
  engine::GameObject* treedef(engine::Vec3 mousepos);
  engine::GameObject* bigitemdef(engine::Vec3 mousepos);
  engine::GameObject* roaditemdef(engine::Vec3 mousepos);
  void wetBottomdef();
  void itemminus();

  // Harvests.
  void cropItemdef(engine::GameObject& destroyItem);
  void treedef();

  // Camera.
  void returnCamSize();
  void setCamPos(engine::Vec3 pos);

  // Our own: the tap at a screen point, as the finger's lift dispatches it.
  void dispatchTap(engine::Vec2 screenPoint);

 private:
  bool readTap(const engine::Touch& touch, float dt);
  void dispatchOnTag(engine::GameObject& hit);
  // One row of the tag table each, in the table's order.
  void tapItem(engine::GameObject& hit);
  void tapBuilding(engine::GameObject& hit);
  void tapShop(engine::GameObject& hit);
  void tapGround(engine::GameObject& hit);
  void tapGrowingCrop(engine::GameObject& hit);
  void tapRipeCrop(engine::GameObject& hit);
  void tapWaitingEgg(engine::GameObject& hit);
  void tapHatchingEgg(engine::GameObject& hit);
  void tapWetBottom(engine::GameObject& hit);
  void tapDuck(engine::GameObject& hit);
  void tapBackground(engine::GameObject& hit);
  void tapTree(engine::GameObject& hit);
  void tapBox(engine::GameObject& hit);
  void placeEgg();
  engine::GameObject* placeChosen(engine::Vec3 at, engine::GameObject* parent);
  void placeAndEdit(engine::GameObject* parent);
  slot* chosenSlot() const;
  void playFarmSound();
  void countTriple(engine::GameObject* list, int firstChild, std::int32_t itemNum);
};

}  // namespace game
