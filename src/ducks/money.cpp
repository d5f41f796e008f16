/*
 * Changes the coin balance and then rewrites its label, which is skipped when no text is linked.
 */
#include "ducks/money.hpp"

#include <fmt/format.h>

#include "ducks/wallet_counter.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

void money::feednumdef() {
  if (itemnumtext) itemnumtext->setText(fmt::format("{}", moneynum));
}

void money::add(std::int64_t change) {
  moneynum = wallet::sum(moneynum, change);
  feednumdef();
}

}  // namespace game
