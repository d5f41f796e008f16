/*
 * Changes the gem count through wallet::sum, then rewrites the label so that both stay in step.
 */
#include "ducks/gem.hpp"

#include <fmt/format.h>

#include "ducks/wallet_counter.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

void Gem::gemnumdef() {
  if (gemnumtext) gemnumtext->setText(fmt::format("{}", gemnum));
}

void Gem::add(std::int64_t change) {
  gemnum = wallet::sum(gemnum, change);
  gemnumdef();
}

}  // namespace game
