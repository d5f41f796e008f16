#include "field/level_outline.hpp"

#include <cmath>
#include <fmt/format.h>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/jsonfielddata.hpp"
#include "field/lattice_steps.hpp"

namespace game {
namespace {

constexpr float kBarWidth = 0.12f;
constexpr float kDegrees = 57.29578f;

void addBar(engine::GameObject& outline, engine::Vec2 from, engine::Vec2 to) {
  engine::GameObject& bar = outline.scene().createObject("edge", &outline);
  const engine::Vec2 middle = (from + to) * 0.5f;
  const engine::Vec2 along = to - from;
  bar.setLocalPosition({middle.x, middle.y, -1.5f});
  bar.setLocalEulerAngles({0, 0, std::atan2(along.y, along.x) * kDegrees});
  auto& sprite = bar.addComponent<engine::SpriteRenderer>(
      kOutlinePicture, engine::Vec2{along.length() + kBarWidth, kBarWidth});
  sprite.sortingOrder = kOutlineOrder;
}

}  // namespace

std::array<engine::GameObject*, 5> buildLevelOutlines(engine::GameObject& fieldRoot) {
  std::array<engine::GameObject*, 5> outlines{};
  for (int level = 1; level <= 5; ++level) {
    engine::GameObject& outline =
        fieldRoot.scene().createObject(fmt::format("level{}", level), &fieldRoot);
    // The lattice of a level is laid from the same first point, so it grows down the screen.
    const float side = static_cast<float>(jsonfielddata::kFirstLevelSide + 2 * (level - 1));
    // Tile centres run over columns 1..side and rows 0..side-1; the edge lies half a tile out.
    const engine::Vec2 top = pointOfLattice({0.5f, -0.5f});
    const engine::Vec2 right = pointOfLattice({side + 0.5f, -0.5f});
    const engine::Vec2 bottom = pointOfLattice({side + 0.5f, side - 0.5f});
    const engine::Vec2 left = pointOfLattice({0.5f, side - 0.5f});
    addBar(outline, top, right);
    addBar(outline, right, bottom);
    addBar(outline, bottom, left);
    addBar(outline, left, top);
    outline.setActive(false);
    outlines[static_cast<std::size_t>(level - 1)] = &outline;
  }
  return outlines;
}

}  // namespace game
