#include "ducks/feeding.hpp"

#include <fmt/format.h>

#include "engine/ui/graphic.hpp"

namespace game {

void feeding::feednumdef() {
  if (itemnumtext) itemnumtext->setText(fmt::format("{}", feednum));
}

}  // namespace game
