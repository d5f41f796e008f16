#include "ducks/money.hpp"

#include <fmt/format.h>

#include "engine/ui/graphic.hpp"

namespace game {

void money::feednumdef() {
  if (itemnumtext) itemnumtext->setText(fmt::format("{}", moneynum));
}

}  // namespace game
