#include "ducks/gem.hpp"

#include <fmt/format.h>

#include "engine/ui/graphic.hpp"

namespace game {

void Gem::gemnumdef() {
  if (gemnumtext) gemnumtext->setText(fmt::format("{}", gemnum));
}

}  // namespace game
