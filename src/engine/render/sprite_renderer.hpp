#pragma once
// A picture placed in the world at its object's position. Drawn through the field camera,
// sorted by (sortingLayer, sortingOrder), lower first; equal keys keep creation order.
// A y rotation of 180° (or a negative x scale) on the object or a parent mirrors the picture.
#include <string>

#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {

inline constexpr int kSortingDefault = 0;
inline constexpr int kSortingUi = 1;  // drawn above Default

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string pictureName, Vec2 worldSize = {1, 1})
      : picture(std::move(pictureName)), size(worldSize) {}
  ~SpriteRenderer() override;

  std::string picture;          // content/art name without folder root or extension
  Vec2 size{1, 1};              // world units, before the object's scale
  Vec2 pivot{0.5f, 0.5f};       // which point of the picture sits on the object's position
  Color color;                  // tint; a = opacity
  bool flipX = false;           // an extra mirror on top of the transform's
  int sortingLayer = kSortingDefault;
  int sortingOrder = 0;

  void awake() override;
  void onDestroy() override;

  // The draw entry for the current transform (used by the scene's draw pass and by tests).
  SpriteDraw toDraw() const;

 private:
  bool registered_ = false;
};

}  // namespace engine
