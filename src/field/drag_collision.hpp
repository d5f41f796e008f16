#pragma once
// The footprint of an object that edit mode can hold. It keeps every footprint it overlaps (as
// the physics reports them starting and stopping), so it knows at any moment whether the spot
// under a held object is free. Only a held object shows it: a blocked one is tinted red and
// cannot be put down.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/backend/backend.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class dragcollision : public engine::Component {
 public:
  // Red 209, green 53, blue 62 of 255.
  static constexpr engine::Color kFalseColor{0.81960785f, 0.20784314f, 0.24313726f, 1};
  static constexpr engine::Color kWhite{1, 1, 1, 1};

  std::int32_t childnum = 0;
  bool movebool = false;  // held in edit mode
  bool posbool = true;    // the footprint is free
  engine::Color falsecolor = kFalseColor;
  engine::Ref<engine::GameObject> collisionobj;  // the object found overlapping last

  // Our own wiring: the collider that is the footprint. Any other collider of this object (the
  // pick capsule) only picks the object up and never blocks or is blocked. Null: every collider
  // of the object is its footprint (a duck's one circle, the house's base).
  engine::Collider* footprint = nullptr;
  // The first child whose picture takes the tint: child 0 of a placed object is its shadow or
  // base marker; a duck's pictures start at child 0.
  std::int32_t firstTinted = 1;

  void awake() override;
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  // Held or put down. An object picked up while it already overlaps something starts blocked.
  void setMoving(bool moving);
  // Outside the placeable field counts as blocked too (set by edit mode after every step).
  void setOffField(bool off);
  bool offField() const { return offField_; }
  // How many footprint overlaps are known (one entry per pair of colliders).
  std::size_t overlapCount() const { return overlaps_.size(); }
  bool overlaps(const engine::GameObject& other) const;

  // Whether `other` is a collider this footprint takes notice of at all.
  bool counts(const engine::Collider& other) const;

 private:
  void refresh();
  void paint(engine::Color colour);

  // Other colliders overlapping one of ours. A collider overlapping both our capsule and our
  // footprint is listed twice, so that the capsule switching off leaves the footprint's entry.
  std::vector<const engine::Collider*> overlaps_;
  bool offField_ = false;
};

}  // namespace game
