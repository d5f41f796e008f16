#pragma once
// The root of a user-interface tree: 2560 × 1440 reference units, origin at its centre, y up,
// scaled into the 16:9 view. Canvases paint above the world, lower sortingOrder first.
#include <string>

#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {

inline constexpr float kCanvasWidth = 2560;
inline constexpr float kCanvasHeight = 1440;

class Canvas : public Component {
 public:
  ~Canvas() override;
  int sortingOrder = 0;
  void awake() override;
  void onDestroy() override;

 private:
  bool registered_ = false;
};

// A root object with a Canvas and its full-size rect.
GameObject& createCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// A child widget object with a rect of `size` whose pivot sits `position` from the parent's
// centre (anchors and pivot in the middle; change obj.rect() for other layouts).
GameObject& createWidget(GameObject& parent, std::string name, Vec2 size, Vec2 position = {});

}  // namespace engine
