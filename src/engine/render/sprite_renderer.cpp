/*
 * Each renderer registers with its scene once and converts its object's world transform into a
 * draw entry on request. The flag pairs registration with removal, so onDestroy() followed by the
 * destructor unregisters only once.
 */
#include "engine/render/sprite_renderer.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

SpriteRenderer::~SpriteRenderer() {
  if (registered_) gameObject().scene().unregisterSprite(*this);
}

void SpriteRenderer::awake() {
  if (registered_) return;
  registered_ = true;
  scene().registerSprite(*this);
}

void SpriteRenderer::onDestroy() {
  if (!registered_) return;
  registered_ = false;
  scene().unregisterSprite(*this);
}

SpriteDraw SpriteRenderer::toDraw() const {
  const GameObject& o = gameObject();
  // The draw rectangle is centred, so the pivot becomes an offset: pivot (0,0) with size (2,1)
  // gives (1,0.5).
  const Vec3 centreLocal{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
  const Vec3 centre = o.transformPoint(centreLocal);
  const Vec3 scale = o.lossyScale();
  SpriteDraw d;
  d.picture = picture;
  d.rect = {centre.x, centre.y, size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
  d.rotationDegrees = o.worldRotationZ();
  // Two mirrors cancel out.
  d.flipX = o.worldFlippedX() != flipX;
  d.tint = color;
  d.sortingLayer = sortingLayer;
  d.order = sortingOrder;
  return d;
}

}  // namespace engine
