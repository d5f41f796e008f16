/*
 * Steps the object by pos each frame; the wrap is tested first, so a wrapped cloud shows one step
 * past startpos.
 */
#include "fx/cloud.hpp"

#include "engine/scene/game_object.hpp"

namespace game {

void cloud::start() { pos = kStep; }

void cloud::update(float) {
  engine::GameObject& self = gameObject();
  if (self.position().x >= endposX) self.setPosition(startpos);
  self.setPosition(self.position() + pos);
}

}  // namespace game
