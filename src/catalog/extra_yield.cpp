/*
 * Reads the two yield bounds as one checked pair.
 */
#include "catalog/extra_yield.hpp"

#include <fmt/format.h>

namespace game::catalog {

std::pair<int, int> readExtraBounds(const JsonEntry& e, std::string_view what) {
  const int least = e.integer("randomnum1");
  const int most = e.integer("randomnum2");
  // Once least is known not to be negative, most >= least covers most too; equal bounds pass.
  if (least < 0 || most < least) {
    e.fail(fmt::format("{} must satisfy 0 <= randomnum1 <= randomnum2", what));
  }
  return {least, most};
}

}  // namespace game::catalog
