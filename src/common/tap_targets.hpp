#pragma once
// What the field's tap dispatcher asks of the objects it routes taps to. Each is implemented by
// the component of the folder that owns that kind of object (buildings, the shop, crops, eggs,
// trees, the storage box, the chick potion, edit mode); an object whose component does not
// implement its interface simply ignores the tap.
#include <cstdint>

#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
}

namespace game {

// A building that opens its panel when tapped ("building", and the shop building).
class BuildingTap {
 public:
  virtual ~BuildingTap() = default;
  virtual void build() = 0;
};

// The extra steps of the shop building, around opening its panel.
class ShopTap {
 public:
  virtual ~ShopTap() = default;
  virtual void pricedef() = 0;             // island price and advert counters
  virtual void shopIslandLockCheck() = 0;  // the island-upgrade lock
  virtual void checkItemLock() = 0;        // medal-locked entries
};

// A planted crop: growing ones show their timer, ripe ones are harvested.
class CropTap {
 public:
  virtual ~CropTap() = default;
  virtual void UItrue() = 0;                       // open the timer panel over this crop
  virtual void setUIbool(bool shown) = 0;          // the panel shows this crop's time
  virtual std::int32_t producecode() const = 0;    // `itemcode`: the produce it yields
  virtual std::int32_t producecategory() const = 0;  // `Playeritem` of a new produce stack
  virtual std::int32_t extraunits() const = 0;     // `randomnum`
  virtual engine::GameObject* produceicon() const = 0;  // `crop`: the produce's icon object
  // The harvest went in (the crop leaves the field at the end of the frame) or the inventory
  // refused even the first unit (the crop stays ripe): the player's feedback.
  virtual void harvested() {}
  virtual void harvestRefused() {}
};

// A fruit tree: bearing trees are picked, bare ones show their timer.
class TreeTap {
 public:
  virtual ~TreeTap() = default;
  virtual bool bearing() const = 0;                // `applegrowOX`
  virtual void setUIbool(bool shown) = 0;
  virtual void UIdef() = 0;                        // open the timer panel over this tree
  virtual std::int32_t fruitcode() const = 0;      // `itemcode`
  virtual std::int32_t extraunits() const = 0;     // `randomnum`
  virtual engine::GameObject* fruiticon() const = 0;  // `apple1model`
  virtual void appleX() = 0;                       // clear the apples, restart the countdown
  // The fruit went in, or the inventory refused it (the apples stay): the player's feedback.
  virtual void picked() {}
  virtual void harvestRefused() {}
};

// An egg on the field: waiting eggs show their panel, ready ones hatch.
class EggTap {
 public:
  virtual ~EggTap() = default;
  virtual void eggUITrue() = 0;
  virtual std::int32_t eggcode() const = 0;        // `itemcode` of the egg kind
};

// The egg manager that turns a ready egg into a duck. False when nothing hatched (a code
// with no odds table): the egg then stays where it lies.
class EggHatcher {
 public:
  virtual ~EggHatcher() = default;
  virtual bool runDuckEgg(std::int32_t code, engine::Vec3 position) = 0;
};

// The chick-potion panel, opened for a tapped duck while the potion is chosen.
class ChickPotionTap {
 public:
  virtual ~ChickPotionTap() = default;
  virtual void changeduck(engine::GameObject& duck) = 0;
  virtual void changeUI() = 0;
};

// The storage box on the field.
class BoxTap {
 public:
  virtual ~BoxTap() = default;
  virtual void boxdef() = 0;
};

// A building in building-move mode.
class BuildingMoveTap {
 public:
  virtual ~BuildingMoveTap() = default;
  virtual void movedef(engine::Vec3 position) = 0;
};

// Edit mode, entered with a freshly placed object already held.
class EditModeEntry {
 public:
  virtual ~EditModeEntry() = default;
  virtual void rayClick() = 0;
  virtual void rayHit(engine::GameObject& picked) = 0;
};

// A placed object that edit mode can take back into the inventory as one unit of its kind: the
// kind's icon object, which carries the kind's `item` record.
class ReturnsToInventory {
 public:
  virtual ~ReturnsToInventory() = default;
  virtual engine::GameObject* inventoryIcon() const = 0;
};

}  // namespace game
