#pragma once
// Layout of a user-interface element inside its parent's rectangle, in canvas reference units.
// The element's pivot sits at (anchor point of the parent's rectangle) + the object's local
// position (x, y); its rectangle extends size * pivot to the left/bottom of that point. With
// anchorMin != anchorMax the element also stretches with its parent by the anchors' span.
#include "engine/core/vec.hpp"

namespace engine {

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};  // the size when both anchors coincide

  // Full size inside a parent rectangle of `parentSize`.
  Vec2 sizeIn(Vec2 parentSize) const {
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
  }
};

}  // namespace engine
