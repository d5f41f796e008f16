/*
 * Components reach the scene and game through their owning object, so scene() and game() need an
 * attached component.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

Scene& Component::scene() const { return owner_->scene(); }
Game& Component::game() const { return owner_->scene().game(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before attachment only the flag changes, with no scene to notify.
  if (owner_) owner_->scene().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !removed_;
}

}  // namespace engine
