/*
 * Writes the feed count to its HUD label on request; without a wired label the count stands alone.
 */
#include "ducks/feeding.hpp"

#include <fmt/format.h>

#include "ducks/wallet_counter.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

void feeding::feednumdef() {
  if (itemnumtext) itemnumtext->setText(fmt::format("{}", feednum));
}

void feeding::add(std::int64_t change) {
  feednum = wallet::sum(feednum, change);
  feednumdef();
}

}  // namespace game
