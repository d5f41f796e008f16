#include "field/drag_collision.hpp"

#include <algorithm>

#include "engine/collision/collider.hpp"
#include "engine/collision/physics_layers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace game {
namespace {

// Room for the overlaps a footprint can meet while it is dragged about, so that a drag never
// allocates.
constexpr std::size_t kOverlapRoom = 32;

bool isOwnPart(const engine::GameObject& self, const engine::GameObject& other) {
  return &other == &self || self.isAncestorOf(other);
}

}  // namespace

void dragcollision::awake() { overlaps_.reserve(kOverlapRoom); }

void dragcollision::start() {
  childnum = static_cast<std::int32_t>(gameObject().childCount());
  posbool = true;
  refresh();
}

bool dragcollision::counts(const engine::Collider& other) const {
  const engine::GameObject& self = gameObject();
  const engine::GameObject& body = other.gameObject();
  // Roads lie flat under everything: they neither block nor are blocked, and neither does the
  // ground itself.
  if (self.compareTag("road")) return false;
  if (body.compareTag("bottom") || body.compareTag("road")) return false;
  if (isOwnPart(self, body)) return false;
  // The ducks' invisible fences are for walking ducks only.
  static const int duckRay = engine::layerIndex("duckRay");
  if (body.layer() == duckRay) return false;
  // Of another holdable object only its footprint stands in the way, not the capsule that picks
  // up its picture.
  if (const auto* theirs = body.getComponent<dragcollision>()) {
    if (theirs->footprint != nullptr && theirs->footprint != &other) return false;
  }
  return true;
}

void dragcollision::onTriggerEnter(engine::Collider& other) {
  if (!counts(other)) return;
  if (overlaps_.size() == overlaps_.capacity()) overlaps_.reserve(overlaps_.size() * 2);
  overlaps_.push_back(&other);
  collisionobj.reset(&other.gameObject());
  refresh();
}

void dragcollision::onTriggerExit(engine::Collider& other) {
  auto found = std::find(overlaps_.begin(), overlaps_.end(), &other);
  if (found == overlaps_.end()) return;
  overlaps_.erase(found);
  refresh();
}

bool dragcollision::overlaps(const engine::GameObject& other) const {
  return std::any_of(overlaps_.begin(), overlaps_.end(), [&](const engine::Collider* c) {
    return &c->gameObject() == &other;
  });
}

void dragcollision::setMoving(bool moving) {
  movebool = moving;
  if (!moving) offField_ = false;
  refresh();
}

void dragcollision::setOffField(bool off) {
  offField_ = off;
  refresh();
}

void dragcollision::refresh() {
  if (!movebool) {
    // A resting object shows nothing; it is judged afresh the moment it is picked up.
    if (!posbool) paint(kWhite);
    posbool = true;
    return;
  }
  // Free only when nothing at all is under it: leaving one of two overlaps keeps it blocked.
  posbool = overlaps_.empty() && !offField_;
  paint(posbool ? kWhite : falsecolor);
}

void dragcollision::paint(engine::Color colour) {
  const auto& children = gameObject().children();
  const std::size_t last = std::min<std::size_t>(static_cast<std::size_t>(std::max(childnum, 0)),
                                                 children.size());
  for (std::size_t i = static_cast<std::size_t>(std::max(firstTinted, 0)); i < last; ++i) {
    if (auto* sprite = children[i]->getComponent<engine::SpriteRenderer>()) sprite->color = colour;
  }
}

}  // namespace game
