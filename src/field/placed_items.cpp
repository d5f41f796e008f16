/*
 * Gives placed objects their draw order when they start, from height for decorations and as a
 * fixed value for roads. Each start looks its picture up again, and a missing one is skipped.
 */
#include "field/placed_items.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "field/draw_order.hpp"

namespace game {
namespace {

engine::SpriteRenderer* pictureOf(engine::GameObject& object) {
  engine::GameObject* picture = object.child(1);
  return picture != nullptr ? picture->getComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void itemminiprefab::start() {
  renderer = pictureOf(gameObject());
  layernumber = drawOrderFromHeight(gameObject().position().y);
  layernum();
}

// This reapplies the stored number without measuring again, so a decoration that has moved needs a
// new layernumber first.
void itemminiprefab::layernum() {
  if (renderer != nullptr) renderer->sortingOrder = layernumber;
}

void bigitem::start() {
  render = pictureOf(gameObject());
  layernum();
}

// Unlike the small decoration's version, this measures the height on every call.
void bigitem::layernum() {
  const float height = sorting != nullptr ? sorting->position().y : gameObject().position().y;
  layernumber = drawOrderFromHeight(height);
  if (render != nullptr) render->sortingOrder = layernumber;
}

void road::start() {
  render = pictureOf(gameObject());
  if (render != nullptr) render->sortingOrder = draworder::kRoadPicture;
}

}  // namespace game
