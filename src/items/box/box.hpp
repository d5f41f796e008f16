#pragma once
// The storage box on the field (tag "box"). It keeps 69 places of stacks besides the inventory.
// A tap opens its page beside the inventory panel: the farm is saved first, then the places move
// into the page and the farm's `boxOn` is raised, so that no save runs while the contents live in
// the page. Closing the page (boxmanager::clickX) copies the places back here.
#include <array>
#include <cstdint>
#include <functional>

#include "common/tap_targets.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "items/box/boxitem.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

struct FarmState;
class boxmanager;

class box : public engine::Component, public BoxTap {
 public:
  static constexpr int kPlaces = 69;
  static constexpr std::size_t kPictureChild = 1;

  engine::GameObject* boxobject = nullptr;    // the page's place list (69 children with boxslot)
  engine::GameObject* Box = nullptr;          // the box page (carries boxmanager)
  engine::GameObject* inventory = nullptr;    // the inventory panel
  engine::GameObject* invenselect = nullptr;  // the inventory selection frame
  engine::GameObject* invenX = nullptr;       // the inventory panel's close control
  engine::GameObject* drag = nullptr;         // the camera drag controller
  engine::Sound* clickAudio = nullptr;
  bool firstbool = false;                     // opened once since the farm started
  std::array<boxitem, kPlaces> itemarray{};
  // Where the inventory panel stands while the box page is open, beside it (canvas units).
  engine::Vec3 invenpos{620, 40, 0};

  // Our own wiring.
  FarmState* farm = nullptr;        // the farm's `boxOn`
  boxmanager* manager = nullptr;    // the controller on `Box`
  std::function<void()> save;       // the farm's save pass, run just before the page opens

  void start() override;
  void boxdef() override;
  // The picture (child 1) draws by the height of the box's base point.
  void layernum();
  bool isOpen() const;
};

}  // namespace game
